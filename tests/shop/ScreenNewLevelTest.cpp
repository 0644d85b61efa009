/*
 * Checks the reward window for a new player level: the arithmetic of its progress bar on its own,
 * and the rewards and display in the real game scene. The scene fixture clears the board and
 * leaves one unit with a known income, so the money reward can be predicted exactly. Show pays out
 * immediately, while the window appears later, after a transition or once the new-unit window has
 * been closed; the tests therefore check the rewards before stepping and the window after it.
 */
#include "shop/ScreenNewLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/DonateManager.h"
#include "shop/ScreenNewUnit.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"
#include "track/PanzerSkins.h"

namespace {
using game::ScreenNewLevel;

TEST(NewLevelProgress, BarRunsFromTheLastPremiumLevelToTheNext) {
    struct Case {
        int level, step, from, to;
        float fill;
    };
    // The step is the number of levels between premium rewards. A level that is a multiple of it
    // fills the bar instead of starting an empty one: level 4 with step 2 runs from 2 to 4 and
    // gives 1. The bar starts at 1 rather than 0, so level 2 with step 3 gives (2 - 1) / (3 - 1) =
    // 0.5, and level 4 gives (4 - 3) / (6 - 3) = 1/3.
    const Case cases[] = {
        {2, 2, 1, 2, 1},    {3, 2, 2, 4, 0.5f}, {4, 2, 2, 4, 1},        {5, 2, 4, 6, 0.5f},
        {2, 3, 1, 3, 0.5f}, {3, 3, 1, 3, 1},    {4, 3, 3, 6, 1.0f / 3},
    };
    for (const Case& c : cases) {
        const ScreenNewLevel::Progress p = ScreenNewLevel::ProgressTowardsPremium(c.level, c.step);
        EXPECT_EQ(p.from, c.from) << "level " << c.level << " step " << c.step;
        EXPECT_EQ(p.to, c.to) << "level " << c.level << " step " << c.step;
        EXPECT_FLOAT_EQ(p.fill, c.fill) << "level " << c.level << " step " << c.step;
    }
}

// The real game scene with one unit on the board that earns exactly 10 a second.
class NewLevelScene : public scenetest::GameFixture {
protected:
    // Frames to step after a show or a close before the window's visibility is checked, since the
    // change happens behind the transition.
    static constexpr int PastTransition = 40;
    // The loading overlay covers everything for its first two seconds.
    static constexpr int PastLoading = 150;

    void SetUp() override {
        Open(game::GameSceneName);
        Step(PastLoading);
        grid = game::GridController::Instance();
        // Removes the units the game starts with; their income would add to the expected reward.
        // The box queue is emptied as well, so that a reward box found later must come from the
        // test.
        for (const auto& slot : grid->slots) slot->SetLevel(game::ItemController::NoUnit);
        grid->boxQueue.clear();
        game::ItemController& unit = *grid->slots[0];
        unit.SetLevel(HighestLevel);
        // Written after SetLevel so that these values stand. At a speed of IncomeLapFactor the
        // unit earns costPerLap each second, here 10.
        unit.costPerLap = game::Number(10, 0);
        unit.speed = game::ItemController::IncomeLapFactor;
        screen = ScreenNewLevel::Instance();
    }
    std::string ChildText(const engine::Ref<engine::GameObject>& parent, const std::string& path) {
        return parent->Find(path)->GetComponent<engine::Text>()->text;
    }
    // A reward box on the board or waiting for a slot; the board's own boxes hold level 0.
    bool HasBoxOf(int level) {
        for (const auto& slot : grid->slots)
            if (slot->isBox && slot->boxContentLevel == level) return true;
        // While the board has no free slot a box waits in this queue. The level alone does not
        // identify it as a reward, so its icon is compared too.
        for (const auto& box : grid->boxQueue)
            if (box->spec == level && box->boxIcon == grid->rewardBoxSprite) return true;
        return false;
    }

    // Level of the one unit on the board. The reward is a unit one level lower, 6, whose badge
    // reads 7 because badges count from 1.
    static constexpr int HighestLevel = 7;
    game::GridController* grid = nullptr;
    ScreenNewLevel* screen = nullptr;
};

TEST_F(NewLevelScene, RewardsArrivePromptlyAndTheWindowShowsThem) {
    ASSERT_EQ(&screen->GetGameObject(), Find("ScreenNewLevel")) << "the scene's own window";
    const std::string moneyBefore = game::CoinManager::Instance()->GetMoney().ToString();
    // 18000 is 1800 seconds of the board's 10 a second. It is worked out before Show, which
    // changes the balance, and compared as text, so differences too small to be displayed do not
    // matter.
    const game::Number expectedMoney = game::CoinManager::Instance()->GetMoney() + game::Number(18000, 0);
    const int premiumBefore = game::DonateManager::Instance()->GetPremium();
    // Level 4 is a multiple of the premium step of 2, so this call pays the premium too and fills
    // the bar from 2 to 4.
    screen->Show(4);

    EXPECT_EQ(game::CoinManager::Instance()->GetMoney().ToString(), expectedMoney.ToString());
    EXPECT_NE(game::CoinManager::Instance()->GetMoney().ToString(), moneyBefore);
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), premiumBefore + ScreenNewLevel::PremiumReward);
    EXPECT_TRUE(HasBoxOf(HighestLevel - 1));
    EXPECT_EQ(ChildText(screen->moneyReward, "Text"), game::Number(18000, 0).ToString());
    EXPECT_EQ(ChildText(screen->unitReward, "BackgroundSpec/Text"), "7");
    EXPECT_EQ(screen->unitReward->Find("Icon")->GetComponent<engine::Image>()->sprite,
              game::PanzerSkins::Instance()->specifications[HighestLevel - 1].spriteIdle1);
    EXPECT_TRUE(screen->premiumReward->ActiveSelf());
    EXPECT_EQ(ChildText(screen->premiumReward, "Text"), "5");
    EXPECT_EQ(screen->levelText->text, "4");
    EXPECT_EQ(screen->progressFromText->text, "2");
    EXPECT_EQ(screen->progressToText->text, "4");
    EXPECT_FLOAT_EQ(screen->progressBar->FillAmount(), 1);

    // All the checks so far ran without a frame after Show, which proves that the rewards do not
    // wait for the window or for its closing.
    EXPECT_FALSE(screen->window->ActiveSelf()) << "the window appears behind the transition";
    Step(PastTransition);
    EXPECT_TRUE(screen->window->ActiveSelf());
    TapObject(&game::ScreenNewLevel::Instance()->closeButton->GetGameObject());
    Step(PastTransition);
    EXPECT_FALSE(screen->window->ActiveSelf());
}

TEST_F(NewLevelScene, AnOddLevelPaysNoPremium) {
    const int premiumBefore = game::DonateManager::Instance()->GetPremium();
    // Level 3 lies halfway between the premium levels 2 and 4, so no premium is paid and the bar
    // stands at 0.5.
    screen->Show(3);
    EXPECT_FALSE(screen->premiumReward->ActiveSelf());
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), premiumBefore);
    EXPECT_FLOAT_EQ(screen->progressBar->FillAmount(), 0.5f);
}

TEST_F(NewLevelScene, WaitsBehindTheNewUnitWindowButPaysAtOnce) {
    game::ScreenNewUnit* newUnit = game::ScreenNewUnit::Instance();
    // The new-unit window has to be requested first, since the point is that the level window
    // queues up behind it.
    newUnit->Show(2);
    const game::Number expectedMoney = game::CoinManager::Instance()->GetMoney() + game::Number(18000, 0);
    screen->Show(3);
    // Checked before any frame runs: the window waits, the money does not.
    EXPECT_EQ(game::CoinManager::Instance()->GetMoney().ToString(), expectedMoney.ToString());
    Step(PastTransition);
    EXPECT_TRUE(newUnit->window->ActiveSelf());
    EXPECT_FALSE(screen->window->ActiveSelf());

    // Closing the first window is what lets the waiting one appear; no second call to Show is
    // needed.
    TapObject(&game::ScreenNewUnit::Instance()->closeButton->GetGameObject());
    Step(PastTransition);
    EXPECT_FALSE(newUnit->window->ActiveSelf());
    EXPECT_TRUE(screen->window->ActiveSelf());
}

}  // namespace
