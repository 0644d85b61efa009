#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "buildings/BuildBoosts.h"
#include "buildings/BuildGarage.h"
#include "buildings/BuildMission.h"
#include "buildings/BuildRating.h"
#include "buildings/BuildRoulette.h"
#include "buildings/BuildStorage.h"
#include "core/LevelManager.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/TextKeys.h"
#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/GameData.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"

namespace {
using game::ItemController;

// The real game scene once its loading overlay has gone, with the buildings screen a tab away.
class BuildingsInGame : public scenetest::GameFixture {
protected:
    static constexpr int MaxUnitLevel = 29;
    std::set<int> usedSlots;

    void SetUp() override { OpenGame(); }
    // The tab opens from player level 2 on.
    void OpenTheTab() {
        game::LevelManager::Instance()->level = 2;
        Tap("Tab3");
    }
    bool ScreenShown() { return Find("Buildings")->GetComponent<engine::Canvas>()->IsEnabled(); }
    engine::GameObject* OnScreen(const std::string& path) {
        return Find("Buildings")->Find("BuildingsWindow/" + path);
    }
    void TapOnScreen(const std::string& path) {
        engine::GameObject* o = OnScreen(path);
        ASSERT_NE(o, nullptr) << path;
        TapObject(o);
    }
    engine::Vec2 SlotOnScreen(const ItemController& slot) {
        return engine::Camera::Main()->WorldToScreenPoint(slot.GetTransform().Position());
    }
    // Two units of one level on the board, the first dragged onto the second; the result's level.
    // Each call takes two open slots never used before that hold no box: a box takes no drag, nor
    // does a slot emptied by a merge.
    int MergeTwo(int level) {
        std::vector<ItemController*> fresh;
        for (const auto& slot : game::GridController::Instance()->slots)
            if (slot->GetGameObject().ActiveInHierarchy() && !slot->isBox && !usedSlots.count(slot->slotId))
                fresh.push_back(slot.Get());
        EXPECT_GE(fresh.size(), 2u);
        ItemController& a = *fresh[0];
        ItemController& b = *fresh[1];
        usedSlots.insert({a.slotId, b.slotId});
        a.SetLevel(level);
        b.SetLevel(level);
        Step(30);
        Drag(SlotOnScreen(a), SlotOnScreen(b), 40);
        return b.level;
    }
    // The last toast's text; it stays on the panel after the toast has gone.
    std::string Toast() {
        return Find("Toasts")->Find("MessagePanel/Text")->GetComponent<engine::Text>()->text;
    }
    int Stored(const char* key) { return Store().GetInt(std::string(game::StoreKeyPrefix) + key, -1); }
};

TEST_F(BuildingsInGame, AFreshGameHasNothingBuiltAndTheScreenHidden) {
    EXPECT_FALSE(ScreenShown());
    const game::Build* built[] = {game::BuildGarage::Instance(), game::BuildStorage::Instance(),
                                  game::BuildBoosts::Instance(), game::BuildRoulette::Instance(),
                                  game::BuildMission::Instance()};
    for (const game::Build* b : built) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetLevel(), 0);
        EXPECT_EQ(b->levelText->text, "");
    }
    for (const char* locked : {"Storage", "Boosts", "Roulette", "Mission"})
        EXPECT_TRUE(OnScreen(std::string(locked) + "/Building/Lock")->ActiveSelf()) << locked;
    EXPECT_EQ(OnScreen("Garage/Building/Lock"), nullptr);
    ASSERT_NE(game::BuildRating::Instance(), nullptr);
    EXPECT_EQ(game::BuildRating::Instance()->GetLevel(), 0);
    EXPECT_EQ(MergeTwo(3), 3);
}

TEST_F(BuildingsInGame, TheTabOpensTheScreenAndTheRatingHallSaysItIsComing) {
    OpenTheTab();
    ASSERT_TRUE(ScreenShown());
    TapOnScreen("Rating");
    EXPECT_EQ(Toast(), game::LocalizationBase::GetText(game::texts::RatingBuildingInNextUpdates));
    TapOnScreen("Close");
    EXPECT_FALSE(ScreenShown());
}

TEST_F(BuildingsInGame, BuildingTheGarageFromTheScreenLetsLevelFourUnitsMergeAndStays) {
    // A player who has seen every unit: no new-unit window covers the board after a merge.
    Store().SetInt(std::string(game::StoreKeyPrefix) + game::keys::MaxSpec, MaxUnitLevel);
    SetUp();
    EXPECT_EQ(MergeTwo(3), 3);
    EXPECT_EQ(Toast(), game::LocalizationBase::GetText(game::texts::NeedToImproveTheGarage));
    game::CoinManager* coins = game::CoinManager::Instance();
    const game::Number price = game::GameData::Load(game::DataFolder())->buildings.garage.levels[0].price;
    OpenTheTab();
    TapOnScreen("Garage/Improve");
    EXPECT_EQ(game::BuildGarage::Instance()->GetLevel(), 0) << "built without the money";

    coins->AddMoney(price, false);
    const game::Number before = coins->GetMoney();
    Step();
    TapOnScreen("Garage/Improve");
    EXPECT_EQ(game::BuildGarage::Instance()->GetLevel(), 1);
    EXPECT_EQ(coins->GetMoney(), before - price);
    EXPECT_EQ(Stored(game::keys::BuildGarageLevel), 1);
    EXPECT_EQ(OnScreen("Garage/Level")->GetComponent<engine::Text>()->text, "Level 1");
    TapOnScreen("Close");

    EXPECT_EQ(MergeTwo(3), 4);

    SetUp();
    EXPECT_EQ(game::BuildGarage::Instance()->GetLevel(), 1);
    EXPECT_EQ(MergeTwo(6), 7);
}

}  // namespace
