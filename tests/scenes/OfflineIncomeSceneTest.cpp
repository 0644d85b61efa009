#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "engine/math/DateTime.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"
#include "track/CountingIdleMoney.h"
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
    // Plays a first session, quits, and comes back hours later to an offer.
    void ComeBackToAnOffer() {
        Open("game");
        Step(120);
        engine.Quit();
        Clock().Advance(3 * Hour);
        Open("game");
        Step(120);
        ASSERT_TRUE(WindowShown());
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

// Reloading the scene is no absence: the game ran all the while.
TEST_F(OfflineIncomeScene, RestartAfterCollectingOffersNothing) {
    ComeBackToAnOffer();
    Tap("Collect");
    Step(120);
    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        Tap("Restart");
        Step(120);
        EXPECT_FALSE(WindowShown());
    }
}

// The leaving time a crash would leave behind is never older than a few seconds of play.
TEST_F(OfflineIncomeScene, PlayKeepsTheLeavingTimeCurrent) {
    Open("game");
    for (int second = 1; second <= 14; ++second) {
        Step(60);
        const auto stamp =
            engine::DateTime::Parse(Store().GetString(Key(game::keys::TimeLastVisitPlace) + "0", ""));
        ASSERT_TRUE(stamp) << "the stamp is written once the absence has been read";
        EXPECT_LE(Clock().Now().SecondsSince(*stamp), game::CountingIdleMoney::StampInterval + 1) << second;
    }
}

// Minimised, the game is in the background as on a phone: the minute is not played, and it is
// offered once when the window comes back.
TEST_F(OfflineIncomeScene, AMinimisedMinuteIsOfferedOnceAndNotPlayed) {
    OpenGame();
    Step(120);
    ASSERT_FALSE(WindowShown());
    const game::Number before = game::CoinManager::Instance()->money;

    engine.SetHidden(true);
    Clock().Advance(60);
    Step(60 * 60);
    EXPECT_EQ(game::CoinManager::Instance()->money, before) << "laps were driven while minimised";

    engine.SetHidden(false);
    Step(60);
    ASSERT_TRUE(WindowShown());
    const game::Number minute = 60 * game::StartController::Instance()->totalIncome;
    EXPECT_EQ(Find("Amount")->GetComponent<engine::Text>()->text, minute.ToString());
    const game::Number played = game::CoinManager::Instance()->money;
    Tap("Collect");
    EXPECT_EQ(game::CoinManager::Instance()->money, played + minute);
}

}  // namespace
