/*
 * Tests the timed speed and income boosts and the permanent income bonus, from their displayed
 * text to their life across restarts. Open() builds a scene with the controller, its indicators
 * and counters on its two events; tests put stored values in before it and add seconds or step
 * frames after it. Two kinds of time matter: frames use up a running boost, while the platform's
 * clock decides how much of a stored end time is left after a reload. The store outlives the
 * scene, which is what lets a reload stand for a restart.
 */
#include "boosters/BoosterController.h"

#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessPlatform.h"
#include "tests/engine/EngineFixture.h"
#include "track/CountingIdleMoney.h"

namespace {
using game::BoosterController;
namespace keys = game::keys;

// SaveManager puts this in front of its keys, so a test that goes to the store directly has to add
// it too.
constexpr const char* Prefix = "T.";

// The controller with its three indicators, the timed ones hidden as the designer leaves them.
class BoosterScene : public enginetest::EngineFixture {
protected:
    // The text sits on a child because the controller finds it by that child's name; the names
    // come from the controller's own constants so that the two cannot drift apart.
    static engine::GameObject* Indicator(engine::Scene& s, const char* name, const char* textName,
                                         bool shown) {
        engine::GameObject* indicator = s.CreateObject(name);
        indicator->CreateChild(textName)->AddComponent<engine::Text>();
        indicator->SetActive(shown);
        return indicator;
    }
    // May be called several times in one test: each call builds new objects and points the fields
    // at them, while the store and the two counters carry on from before.
    void Open() {
        Load([this](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<game::SaveManager>()->keyPrefix = Prefix;
            endless = Indicator(s, "Endless", BoosterController::PercentChildName, false);
            coin = Indicator(s, "CoinBoost", BoosterController::TimerChildName, false);
            speed = Indicator(s, "SpeedBoost", BoosterController::TimerChildName, false);
            if (withOfflineIncome) s.CreateObject("OfflineIncome")->AddComponent<game::CountingIdleMoney>();
            boosters = s.CreateObject("Boosters")->AddComponent<BoosterController>();
            boosters->endlessBoostIndicator = endless;
            boosters->coinBoostIndicator = coin;
            boosters->speedBoostIndicator = speed;
            // Each new controller has its own events, so the listeners are added in the build
            // function, which also runs when a test reloads the scene.
            boosters->GetOnBoostChanged().AddListener([this] { ++changed; });
            boosters->GetOnSpeedBoostMaxed().AddListener([this] { ++maxed; });
        });
    }
    // The cast holds because these tests run on the headless platform. Advancing this clock moves
    // the date without running any frames, as if the game had been closed.
    engine::HeadlessClock& Clock() {
        return static_cast<engine::HeadlessClock&>(*engine.GetPlatform().clock);
    }
    engine::DateTime Now() { return Clock().Now(); }
    // Gives an empty text when the key was never written.
    std::string Stored(const char* key) { return Store().GetString(std::string(Prefix) + key, ""); }
    void StoreText(const char* key, const std::string& text) {
        Store().SetString(std::string(Prefix) + key, text);
    }
    static std::string TextOf(engine::GameObject* indicator, const char* child) {
        return indicator->Find(child)->GetComponent<engine::Text>()->text;
    }

    // The leaving time that the offline income keeps.
    bool withOfflineIncome = false;
    BoosterController* boosters = nullptr;
    engine::GameObject* endless = nullptr;
    engine::GameObject* coin = nullptr;
    engine::GameObject* speed = nullptr;
    int changed = 0;
    int maxed = 0;
};

TEST(BoostTimer, ShowsMinutesAndSecondsWithTheMinutesUncapped) {
    // Parts of a second are dropped, not rounded, so 9.9 shows as 00:09. Minutes run on past the
    // hour: 3725 s is 62 x 60 + 5, shown as 62:05. The small negative value is what a last frame
    // can leave behind, and it must read as zero.
    const std::pair<float, const char*> cases[] = {{0, "00:00"},    {9.9f, "00:09"}, {59, "00:59"},
                                                   {61, "01:01"},   {600, "10:00"},  {1199.9f, "19:59"},
                                                   {1200, "20:00"}, {3725, "62:05"}, {-0.4f, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(BoosterController::FormatTimer(seconds), text) << seconds;
}

TEST(BoostPercent, ShowsThePermanentBonusOnTopOfTheWholeIncome) {
    // The stored scale is only the extra part: 0.25 is shown as 100 + 25 = 125%.
    const std::pair<float, const char*> cases[] = {
        {0, "100%"}, {0.1f, "110%"}, {0.25f, "125%"}, {0.5f, "150%"}};
    for (const auto& [scale, text] : cases) EXPECT_EQ(BoosterController::FormatPercent(scale), text) << scale;
}

// The upgrades shop's own steps, stored as it stores them (percent / 100 in single precision): the
// pill shows a whole percentage, not the float's exact digits (1.2f x 100 is 120.00001).
struct PillCase {
    int step;
    const char* shown;
};
class PermanentBonusPill : public BoosterScene, public ::testing::WithParamInterface<PillCase> {};

TEST_P(PermanentBonusPill, ShowsTheShopStepAsAWholePercentage) {
    Store().SetFloat(std::string(Prefix) + keys::CoinBoosterEndlessScale,
                     static_cast<float>(GetParam().step) / 100);
    Open();
    EXPECT_EQ(TextOf(endless, BoosterController::PercentChildName), GetParam().shown);
}
INSTANTIATE_TEST_SUITE_P(ShopSteps, PermanentBonusPill,
                         ::testing::Values(PillCase{10, "110%"}, PillCase{20, "120%"}, PillCase{30, "130%"},
                                           PillCase{50, "150%"}, PillCase{75, "175%"}, PillCase{100, "200%"}),
                         [](const ::testing::TestParamInfo<PillCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // step is used here and not the shown text with its percent sign.
                             return "Step" + std::to_string(info.param.step);
                         });

TEST_F(BoosterScene, NothingStoredLeavesBothBoostsIdleAndShowsThePermanentBonus) {
    Store().SetFloat(std::string(Prefix) + keys::CoinBoosterEndlessScale, 0.25f);
    Open();
    Step();
    EXPECT_FALSE(boosters->speedBoost.isActive);
    EXPECT_FALSE(boosters->coinBoost.isActive);
    EXPECT_EQ(boosters->speedBoost.multiplier, 1);
    // At rest the permanent bonus and the timed boosts count differently: this one is a share
    // added on top, so 0 would mean no bonus, while an idle timed boost has the neutral factor 1.
    EXPECT_EQ(boosters->endlessCoinBoost.multiplier, 0.25f);
    EXPECT_TRUE(endless->ActiveSelf());
    EXPECT_EQ(TextOf(endless, BoosterController::PercentChildName), "125%");
    EXPECT_FALSE(speed->ActiveSelf());
    // The smallest date marks a boost that has no end time.
    EXPECT_EQ(boosters->speedBoost.endTime, engine::DateTime::MinValue());
    EXPECT_EQ(changed, 0);
}

TEST_F(BoosterScene, OnlyAnExtensionPastTheCapRaisesTheCapEvent) {
    Open();
    boosters->AddSpeedBoostSeconds(1100);  // starting, however long, is no extension
    EXPECT_EQ(maxed, 0);
    EXPECT_EQ(changed, 1);
    // The remaining time is set by hand to test the edge: 900 + 150 = 1050 is still within the
    // cap, while 901 + 150 = 1051 goes past it and raises the event.
    boosters->speedBoost.secondsLeft = 900;
    boosters->AddSpeedBoostSeconds(150);
    EXPECT_EQ(maxed, 0);
    boosters->speedBoost.secondsLeft = 901;
    boosters->AddSpeedBoostSeconds(150);
    EXPECT_EQ(maxed, 1);
    // A boost that is already full raises the event again at each further try, not just the first
    // time.
    boosters->AddSpeedBoostSeconds(150);
    EXPECT_EQ(maxed, 2);
    // One change for each of the four calls, the ones past the cap included, although no frame has
    // run between them.
    EXPECT_EQ(changed, 4);
}

TEST_F(BoosterScene, AnIncomeBoostRunsOnScaledTimeAndEndsWithItsIndicatorHidden) {
    Open();
    Step();
    // Clears what the opening may have counted, so the checks below see only this boost. Unlike a
    // speed boost, an income boost reports its change in the next frame and not within the call,
    // though its indicator and multiplier are set at once.
    changed = 0;
    boosters->AddCoinBoostSeconds(1);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_EQ(boosters->coinBoost.multiplier, 5);
    Step();
    EXPECT_EQ(changed, 1);
    // The 200 frames at time scale 0 are more than 3 s of unscaled frames, enough to end a 1 s
    // boost if it did not follow the scaled time.
    engine::Time::SetTimeScale(0);
    Step(200);
    EXPECT_TRUE(boosters->coinBoost.isActive);
    engine::Time::SetTimeScale(1);
    Step(63);  // with the first frame, 1 s of frames uses the second up
    EXPECT_TRUE(boosters->coinBoost.isActive);
    // The boost ends one frame after its time is used up: 64 frames of 1/64 s bring it to zero
    // with the boost still on, and this frame switches it off.
    Step();
    EXPECT_FALSE(boosters->coinBoost.isActive);
    EXPECT_EQ(boosters->coinBoost.multiplier, 1);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(TextOf(coin, BoosterController::TimerChildName), "00:00");
    // Kept to show that the end is reported once and that an idle boost raises no further changes.
    const int afterEnd = changed;
    Step(3);
    EXPECT_EQ(changed, afterEnd);
}

TEST_F(BoosterScene, ARunningBoostComesBackWithWhatTheClockLeftOfIt) {
    Open();
    boosters->AddCoinBoostSeconds(100);
    Clock().Advance(40);
    // Reloading runs the build function again, so boosters now points to a new controller that
    // knows only what was stored. Of 100 s, 40 have passed and about 60 remain; the further 80
    // below go past the end.
    engine.LoadSceneNow("test");
    EXPECT_TRUE(boosters->coinBoost.isActive);
    EXPECT_NEAR(boosters->coinBoost.secondsLeft, 60, 1.1);
    Clock().Advance(80);
    engine.LoadSceneNow("test");
    EXPECT_FALSE(boosters->coinBoost.isActive);
}

// Whatever the clock did while away, a boost comes back with no more than it had when the game was left.
TEST_F(BoosterScene, ARestoredBoostGetsAtMostWhatItHadWhenTheGameWasLeft) {
    struct Case {
        const char* name;
        double leftAtLeaving;  // seconds of boost when the game was left
        double clockMoved;     // the clock at the restart, from the leaving time
        double expected;       // 0: not restored
    };
    // Worked through for the first row: the clock is 3600 s behind the leaving time, so the stored
    // end lies 3700 s ahead, but only the 100 s left at leaving may come back. In the last row the
    // end is still 3550 s ahead by the clock, yet the boost had run out 50 s before leaving, so
    // nothing is restored.
    const Case cases[] = {
        {"clock set back an hour", 100, -3600, 100},
        {"clock went on as usual", 100, 40, 60},
        {"clock went on past the end", 100, 120, 0},
        {"ended before leaving, then the clock set back", -50, -3600, 0},
    };
    // Puts the component that keeps the leaving time into the scene; the limit tested here is
    // measured from that time.
    withOfflineIncome = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Works backwards from the present: a clock that moved on by 40 s means the game was left
        // 40 s ago, and a negative move puts the leaving time in the future.
        const engine::DateTime leftAt = Now().AddSeconds(-c.clockMoved);
        Store().SetString(std::string(Prefix) + keys::TimeLastVisitPlace + "0", leftAt.ToString());
        StoreText(keys::CoinBoosterEndTime, leftAt.AddSeconds(c.leftAtLeaving).ToString());
        StoreText(keys::SpeedBoosterEndTime, leftAt.AddSeconds(c.leftAtLeaving).ToString());
        Open();
        EXPECT_EQ(boosters->coinBoost.isActive, c.expected > 0);
        EXPECT_EQ(boosters->speedBoost.isActive, c.expected > 0);
        if (c.expected > 0) {
            EXPECT_NEAR(boosters->coinBoost.secondsLeft, c.expected, 1);
            EXPECT_NEAR(boosters->speedBoost.secondsLeft, c.expected, 1);
        }
    }
}

struct StoredCase {
    const char* name;
    const char* text;  // none: written from the clock with offsetSeconds
    double offsetSeconds;
    bool restored;
};
class StoredEndTime : public BoosterScene, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredEndTime, RestoresOnlyAFutureTimeItCanRead) {
    const StoredCase& c = GetParam();
    // Relative cases are written from the test's clock at run time, so they stay in the future or
    // the past whatever date that clock shows.
    const std::string text = c.text ? c.text : Now().AddSeconds(c.offsetSeconds).ToString();
    StoreText(keys::SpeedBoosterEndTime, text);
    StoreText(keys::CoinBoosterEndTime, text);
    Open();
    EXPECT_EQ(boosters->speedBoost.isActive, c.restored) << text;
    EXPECT_EQ(boosters->coinBoost.isActive, c.restored) << text;
    // Restoring is not an extension, so even the 1100 s case, which is past the cap of 1050 for
    // extensions, comes back whole and raises no cap event.
    EXPECT_EQ(maxed, 0);
    if (c.restored) {
        EXPECT_NEAR(boosters->speedBoost.secondsLeft, c.offsetSeconds, 1.1);
    }
}
// The one accepted form is month/day/year with a 24-hour time. 31/12 fails because 31 is read as
// the month, hour 24 is out of range, and a trailing PM makes the whole text unreadable. The
// unreadable dates lie in 2099, so they are refused for their form and not for being past.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredEndTime,
    ::testing::Values(StoredCase{"Future", nullptr, 300, true}, StoredCase{"PastTheCap", nullptr, 1100, true},
                      StoredCase{"AtTheFullBar", nullptr, BoosterController::MaxRestoredSeconds, true},
                      StoredCase{"Past", nullptr, -40, false}, StoredCase{"Empty", "", 0, false},
                      StoredCase{"Garbage", "soon", 0, false},
                      StoredCase{"MonthOutOfRange", "13/01/2099 10:00:00", 0, false},
                      StoredCase{"HourOutOfRange", "01/01/2099 24:00:00", 0, false},
                      StoredCase{"DayFirst", "31/12/2099 10:00:00", 0, false},
                      StoredCase{"IsoForm", "2099-12-31T10:00:00", 0, false},
                      StoredCase{"TwelveHourClock", "12/31/2099 10:00:00 PM", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An end time further off than the game ever gives comes back as the longest boost, logged once, and
// the timer reads it.
TEST_F(BoosterScene, AnEndTimeFurtherOffThanAnyBoostComesBackAsTheLongest) {
    // One end time is moderately too far off and the other is the last second a four-digit year
    // can express, so the limit has to hold for very large differences too.
    for (const std::string& text : {Now().AddSeconds(2000).ToString(), std::string("12/31/9999 23:59:59")}) {
        StoreText(keys::SpeedBoosterEndTime, text);
        StoreText(keys::CoinBoosterEndTime, text);
        engine::LogCapture log;
        Open();
        EXPECT_EQ(boosters->speedBoost.secondsLeft, BoosterController::MaxRestoredSeconds) << text;
        EXPECT_EQ(boosters->coinBoost.secondsLeft, BoosterController::MaxRestoredSeconds) << text;
        // The same text is stored for both boosts, so two entries mean one for each; the capture
        // is new in every pass and starts from zero.
        EXPECT_EQ(log.Count(text), 2u);
        EXPECT_EQ(maxed, 0);
        Step();
        EXPECT_EQ(TextOf(boosters->speedBoostIndicator.Get(), BoosterController::TimerChildName), "19:59");
        // The stored end time has been replaced by the shortened one, so the next start does not
        // meet the far-off date again.
        EXPECT_NEAR(engine::DateTime::Parse(Stored(keys::SpeedBoosterEndTime))->SecondsSince(Now()),
                    BoosterController::MaxRestoredSeconds, 1);
    }
}

TEST_F(BoosterScene, TheStoredEndTimeParsesBackWhateverTheDeviceLanguage) {
    auto& system = static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system);
    for (const char* language : {"en", "ru", "de", "ar", "ja"}) {
        system.language = language;
        // Without this, every pass after the first would restore the previous boost and test an
        // extension instead of a fresh start.
        Store().DeleteKey(std::string(Prefix) + keys::SpeedBoosterEndTime);
        Open();
        boosters->AddSpeedBoostSeconds(150);
        const auto parsed = engine::DateTime::Parse(Stored(keys::SpeedBoosterEndTime));
        // Stops the test before the empty result could be dereferenced below. The comparison there
        // allows a second because the stored text holds whole seconds only.
        ASSERT_TRUE(parsed.has_value()) << language;
        EXPECT_NEAR(parsed->SecondsSince(boosters->speedBoost.endTime), 0, 1) << language;
    }
}

}  // namespace
