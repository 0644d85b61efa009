/*
 * Checks the window that presents a newly reached unit, along with its animation, its two bars and
 * its link to merges on the board. The fixture opens the real game scene, waits for the loading
 * overlay and empties the board. Some tests call Show directly, while others drag one unit onto
 * another and let the game decide whether the window is due. That decision depends on the highest
 * level kept in the store, and the level-up window has to wait its turn behind this one.
 */
#include "shop/ScreenNewUnit.h"

#include <gtest/gtest.h>

#include <string>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "core/LevelManager.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/ScreenNewLevel.h"
#include "tests/scenes/GameFixture.h"
#include "track/PanzerSkins.h"

namespace {
using game::ItemController;
using game::ScreenNewUnit;

class NewUnitScene : public scenetest::GameFixture {
protected:
    static constexpr int PastLoading = 150;
    static constexpr int PastTransition = 40;
    // The window's animation and bars start half a second after the show.
    static constexpr int PastDelay = 40;

    void SetUp() override {
        Open(game::GameSceneName);
        Step(PastLoading);
        grid = game::GridController::Instance();
        // Empties the slots and the queue, so that the units a test places are the ones it merges
        // and no waiting box moves into a free slot.
        for (const auto& slot : grid->slots) slot->SetLevel(ItemController::NoUnit);
        grid->boxQueue.clear();
        screen = ScreenNewUnit::Instance();
    }
    static std::string Badge(const engine::Ref<engine::Image>& unit) {
        // The path has to match the names of the scene's objects letter for letter.
        return unit->GetGameObject().Find("BackgeoundSpec/Text")->GetComponent<engine::Text>()->text;
    }
    static engine::Vec2 At(const engine::Ref<engine::Image>& unit) {
        return unit->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    // Drags one unit onto another with pointer input, as a player would, and waits until a window
    // opened by the merge can be seen.
    void Merge(size_t from, size_t onto) {
        // Both points are taken before the press, because the dragged unit leaves its place as
        // soon as the pointer moves.
        const engine::Vec2 a =
            engine::Camera::Main()->WorldToScreenPoint(grid->slots[from]->GetTransform().Position());
        const engine::Vec2 b =
            engine::Camera::Main()->WorldToScreenPoint(grid->slots[onto]->GetTransform().Position());
        engine.GetInput().PointerDown(1, a);
        Step();
        // Ten moves with a frame after each make this a drag and not a jump. At m = 10 the pointer
        // is exactly on the target, where it is then released.
        for (int m = 1; m <= 10; ++m) {
            engine.GetInput().PointerMove(1, a + (b - a) * (m / 10.0f));
            Step();
        }
        engine.GetInput().PointerUp(1, b);
        Step(PastTransition);
    }
    // Gives 0 when nothing has been stored.
    int StoredMaxSpec() { return Store().GetInt(std::string(game::StoreKeyPrefix) + game::keys::MaxSpec, 0); }

    game::GridController* grid = nullptr;
    ScreenNewUnit* screen = nullptr;
};

TEST_F(NewUnitScene, ShowsThePreviousNewAndNextUnitThenAnimatesAndFillsTheBars) {
    int shown = 0;
    // Counts how often the event fires. It must read 1 straight after Show, before a frame has
    // run.
    screen->shown.AddListener([&] { ++shown; });
    const int level = 3;
    screen->Show(level);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(StoredMaxSpec(), level);
    const auto& units = game::PanzerSkins::Instance()->specifications;
    EXPECT_EQ(screen->previousUnit->sprite, units[level - 1].spriteIdle1);
    EXPECT_EQ(screen->newUnit->sprite, units[level].spriteIdle1);
    EXPECT_EQ(screen->nextUnit->sprite, units[level + 1].spriteIdle1);
    // Badges count from 1 while levels count from 0, so level 3 is shown as 4, between 3 and 5.
    EXPECT_EQ(Badge(screen->previousUnit), "3");
    EXPECT_EQ(Badge(screen->newUnit), "4");
    EXPECT_EQ(Badge(screen->nextUnit), "5");
    EXPECT_TRUE(screen->nextUnit->GetGameObject().ActiveSelf());
    // Starting positions, before the delayed animation begins. The bars are empty at this point
    // for the same reason.
    EXPECT_EQ(At(screen->previousUnit), (engine::Vec2{0, 80}));
    EXPECT_EQ(At(screen->newUnit), (engine::Vec2{355, 463}));
    EXPECT_EQ(screen->nextUnit->GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(screen->speedBar->FillAmount(), 0);

    Step(PastDelay);
    EXPECT_TRUE(screen->window->ActiveSelf());
    EXPECT_GT(screen->window->Find("Overlay")->GetComponent<engine::Image>()->color.a, 0.5f)
        << "the game behind the window is dimmed";
    EXPECT_EQ(screen->animator->CurrentState(), "Move");
    // The first wait gets past the delay and into the Move state; this second one gives the
    // movement time to change the position.
    Step(PastDelay);
    EXPECT_NE(At(screen->newUnit), (engine::Vec2{355, 463})) << "the move has taken the new unit forward";
    // Each target is (draw + L) / N with a draw in [-1, 1].
    const float n = static_cast<float>(units.size());
    for (const engine::Ref<engine::Image>& bar : {screen->speedBar, screen->profitBar}) {
        // The target contains a random draw, so a range is checked. For level 3 of 20 units it
        // would be 2/20 to 4/20, that is 0.1 to 0.2.
        EXPECT_GE(bar->FillAmount(), (level - 1) / n);
        EXPECT_LE(bar->FillAmount(), (level + 1) / n);
    }
}

TEST_F(NewUnitScene, TheLastLevelHasNoNextUnit) {
    const int last = game::PanzerSkins::Instance()->LevelCount() - 1;
    screen->Show(last);
    EXPECT_FALSE(screen->nextUnit->GetGameObject().ActiveSelf());
    // The badge is still filled in although its unit is hidden: the next level would be last + 1,
    // shown as last + 2.
    EXPECT_EQ(Badge(screen->nextUnit), std::to_string(last + 2));
    // An earlier level must switch the next unit on again, as the same window object is used for
    // both shows.
    screen->Show(2);
    EXPECT_TRUE(screen->nextUnit->GetGameObject().ActiveSelf());
}

TEST_F(NewUnitScene, EachBarStopsAtItsOwnTargetWhileTheOtherGoesOn) {
    // Starts the routine with fixed targets, which leaves out the random draw and makes the
    // arrival times predictable.
    screen->StartRoutine(screen->FillBars(0.30f, 0.34f));
    // Enough frames for the bar with the target 0.30, but not yet for the one with 0.34. Three
    // more bring the second home, and the first must not move past its target meanwhile.
    Step(19);
    EXPECT_FLOAT_EQ(screen->speedBar->FillAmount(), 0.30f);
    EXPECT_LT(screen->profitBar->FillAmount(), 0.34f);
    Step(3);
    EXPECT_FLOAT_EQ(screen->speedBar->FillAmount(), 0.30f);
    EXPECT_FLOAT_EQ(screen->profitBar->FillAmount(), 0.34f);
    // A routine that was still running would write its own value into the bar again; 0.9 staying
    // put shows that it has ended.
    screen->speedBar->SetFillAmount(0.9f);
    Step(2);
    EXPECT_FLOAT_EQ(screen->speedBar->FillAmount(), 0.9f) << "the routine ended once both arrived";
}

TEST_F(NewUnitScene, AMergeToANewLevelThatRaisesThePlayerShowsBothWindowsInTurn) {
    game::LevelManager* player = game::LevelManager::Instance();
    const int levelBefore = player->level;
    // One point short of the next level, so the points from a single merge raise the player.
    player->points = player->pointsPerLevel - 1;
    grid->slots[0]->SetLevel(2);
    grid->slots[1]->SetLevel(2);
    Merge(0, 1);
    // Makes sure the drag really merged two level 2 units into a level 3 one; without that the
    // window checks mean nothing.
    ASSERT_EQ(grid->slots[1]->level, 3);
    EXPECT_EQ(player->level, levelBefore + 1);
    EXPECT_EQ(StoredMaxSpec(), 3);
    engine::GameObject* newLevelWindow = game::ScreenNewLevel::Instance()->window.Get();
    // The merge makes both windows due. The new unit comes first and the level window stays hidden
    // until that one is closed.
    EXPECT_TRUE(screen->window->ActiveSelf());
    EXPECT_FALSE(newLevelWindow->ActiveSelf());

    TapObject(&game::ScreenNewUnit::Instance()->closeButton->GetGameObject());
    Step(PastTransition);
    EXPECT_FALSE(screen->window->ActiveSelf());
    EXPECT_TRUE(newLevelWindow->ActiveSelf());
    TapObject(&game::ScreenNewLevel::Instance()->closeButton->GetGameObject());
    Step(PastTransition);
    EXPECT_FALSE(newLevelWindow->ActiveSelf());
}

TEST_F(NewUnitScene, ALevelOnceShownIsNotShownAgain) {
    // As after the level-2 units were deleted in the bin.
    Store().SetInt(std::string(game::StoreKeyPrefix) + game::keys::MaxSpec, 2);
    // Two level 1 units merge into level 2, which equals the stored maximum and so does not count
    // as new. The maximum was written after the scene had loaded, so the merge has to look at the
    // store and not at a value remembered from the start.
    grid->slots[0]->SetLevel(1);
    grid->slots[1]->SetLevel(1);
    Merge(0, 1);
    ASSERT_EQ(grid->slots[1]->level, 2);
    EXPECT_FALSE(screen->window->ActiveSelf());
}

}  // namespace
