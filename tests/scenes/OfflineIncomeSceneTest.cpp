#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "engine/Text.h"
#include "scenes/GameScenes.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"
#include "track/StartController.h"

namespace {
constexpr double Hour = 3600;
// The storage's first level keeps two hours of income.
constexpr double StorageCap = 2 * Hour;

std::string Key(const std::string& base) {
    return game::StoreKeyPrefix + base;
}

// The real game with the storage built and a unit of slot 0 out on the track.
class OfflineIncomeScene : public scenetest::GameFixture {
protected:
    void SetUp() override {
        Store().SetInt(Key(game::keys::BuildStorageLevel), 1);
        Store().SetInt(Key(game::keys::ItemControllerNumSpec) + "0", 2);
        Store().SetInt(Key(game::keys::ItemControllerField) + "0", 1);
    }
    engine::HeadlessClock& Clock() {
        return static_cast<engine::HeadlessClock&>(*engine.GetPlatform().clock);
    }
    bool WindowShown() {
        engine::GameObject* window = Find("OfflineIncomeWindow");
        return window && window->ActiveInHierarchy();
    }
};

TEST_F(OfflineIncomeScene, QuitAndComeBackHoursLaterToTheCappedIncome) {
    Open("game");
    Step(120);
    EXPECT_FALSE(WindowShown()) << "a first run has nothing to offer";
    engine.Quit();
    Clock().Advance(3 * Hour);

    Open("game");
    Step(120);
    ASSERT_TRUE(WindowShown());
    const game::Number rate = game::StartController::Instance()->totalIncome;
    const game::Number income = StorageCap * rate;
    EXPECT_EQ(Find("Amount")->GetComponent<engine::Text>()->text, income.ToString());
    const game::Number before = game::CoinManager::Instance()->money;
    Tap("Collect");
    EXPECT_EQ(game::CoinManager::Instance()->money, before + income);
    Step(120);
    EXPECT_FALSE(WindowShown());
}

}  // namespace
