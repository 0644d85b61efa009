/*
 * Checks what the player is offered for time away: how the income is computed, when the panel
 * opens, and what the three buttons pay. SetUp seeds the store, then builds a scene with one
 * earning unit and a one-hour storage, and listens to panelShown. Most tests then call
 * AwayInBackground, which moves the headless clock between a pause and a resume, and compare the
 * journal, the pending income and the balance. Fields such as storageLevel and unitOnTrack are
 * read during SetUp, so a derived fixture has to set them earlier.
 */
#include "track/CountingIdleMoney.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "boosters/BoosterController.h"
#include "buildings/BuildStorage.h"
#include "core/ColorsKit.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/ui/Image.h"
#include "services/AdmobBackground.h"
#include "services/AdsManager.h"
#include "shop/DonateManager.h"
#include "tests/engine/EngineFixture.h"
#include "track/CoinManager.h"
#include "track/CountingIdleMoneyView.h"
#include "track/StartController.h"

namespace {
using engine::DateTime;
using game::CountingIdleMoney;
using game::Number;

constexpr const char* Prefix = "T.";
// The storage keeps 3600 s of income, so at 10 a second a full storage without boosts is worth
// 36000.
constexpr int CapHours = 1;
constexpr double Rate = 10;
// The key of the stored time of the last visit; the tests read and overwrite it to stage an
// absence.
const std::string StampKey = std::string(Prefix) + game::keys::TimeLastVisitPlace + "0";

// The income's neighbours with one unit on the track earning 10 a second, a storage that keeps one
// hour, and the offer's three buttons. Every offer and close of the panel goes into the journal.
class CountingIdleMoneyTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        // The store and the advert settings are filled before Load, so the components find them
        // when the scene starts.
        Store().SetInt(std::string(Prefix) + game::keys::BuildStorageLevel, storageLevel);
        Store().SetInt(std::string(Prefix) + game::keys::PlayerDonate, premium);
        Service().settings = engine::DesktopAdverts::Scripted(advertsLoad, 0);
        Load([this](engine::Scene& s) { Build(s); });
        // The listener hangs on this scene's object. A test that loads the scene again has to add
        // it anew.
        money->panelShown.AddListener([this](bool shown) { journal.push_back(shown ? "open" : "close"); });
        // Taken before the steps, so it is the clock's time at the load itself.
        loadedAt = Now();
        Step(2);
    }

    void Build(engine::Scene& s) {
        s.CreateObject("SaveManager")->AddComponent<game::SaveManager>()->keyPrefix = Prefix;
        s.CreateObject("AdmobBackground")->AddComponent<game::AdmobBackground>()->adUnitIdRewarded = "video";
        s.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
        auto* track = s.CreateObject("Track")->AddComponent<game::StartController>();
        // With no unit in the list the track has nobody earning, which is one of the cases where
        // no panel may open.
        if (unitOnTrack) track->trackUnits.emplace_back(s.CreateObject("Unit"));
        track->totalIncome = Number(Rate, 0);
        auto* storage = s.CreateObject("Storage")->AddComponent<game::BuildStorage>();
        // Indexed by the storage's level: level 0 keeps no hours, level 1 keeps CapHours.
        storage->offlineHoursByLevel = {0, CapHours};
        auto* colors = s.CreateObject("Colors")->AddComponent<game::ColorsKit>();
        colors->adButtonColor = AdColor;
        colors->premiumButtonColor = PremiumColor;
        colors->disabledButtonColor = DisabledColor;
        money = s.CreateObject("CountingIdleMoney")->AddComponent<CountingIdleMoney>();
        money->collectButton = Button(s, "Collect");
        money->collectDoubleButton = Button(s, "Double");
        money->collectTripleButton = Button(s, "Triple");
        s.CreateObject("View")->AddComponent<game::CountingIdleMoneyView>();
    }
    static engine::Button* Button(engine::Scene& s, const char* name) {
        engine::GameObject* o = s.CreateObject(name);
        // The tint is read from this image by TintOf, so the button needs one on its own object.
        o->AddComponent<engine::Image>();
        return o->AddComponent<engine::Button>();
    }

    engine::HeadlessClock& Clock() {
        // An unchecked cast: it holds as long as the fixture's platform runs on the headless
        // clock. The advert service below relies on the same kind of agreement.
        return static_cast<engine::HeadlessClock&>(*engine.GetPlatform().clock);
    }
    engine::DesktopAdverts& Service() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
    DateTime Now() { return Clock().Now(); }
    Number Money() { return game::CoinManager::Instance()->money; }
    game::BoosterController& Boosters() { return *game::BoosterController::Instance(); }
    // Leaves the game in the background for the given seconds and comes back.
    void AwayInBackground(double seconds) {
        // The order is what makes the absence: the game sees the pause at the old time and the
        // resume at the new one. Moving the clock before the pause would leave no time between
        // them.
        engine.Pause(true);
        Clock().Advance(seconds);
        engine.Pause(false);
    }
    static engine::Color TintOf(const engine::Ref<engine::Button>& b) {
        return b->GetComponent<engine::Image>()->color;
    }

    static constexpr engine::Color AdColor{1, 0.5f, 0, 1};
    static constexpr engine::Color PremiumColor{0.7f, 0.3f, 1, 1};
    static constexpr engine::Color DisabledColor{0.8f, 0.8f, 0.8f, 1};

    // Not constant, because CountingIdleMoneyGate changes this and unitOnTrack before the shared
    // SetUp runs.
    int storageLevel = 1;
    // Enough for one triple offer with a little left over, so a test can check the exact
    // remainder.
    int premium = 7;
    bool advertsLoad = true;
    bool unitOnTrack = true;
    engine::LogCapture log;
    CountingIdleMoney* money = nullptr;
    DateTime loadedAt;
};

// The income of the time away, with and without the boosters' windows around it.
TEST_F(CountingIdleMoneyTest, IncomeCountsTheCappedTimeAndTheBoostWindows) {
    // One absence and the boosts around it. Boost ends count from the moment of leaving, so a
    // negative one means the boost was over before the player left.
    struct Case {
        const char* name;
        double away;
        // Seconds from leaving to the income boost's end; 0 leaves it idle since the start.
        double coinBoostEnd;
        double speedBoostEnd;
        float permanentScale;
        double expected;
    };
    // Time is capped first, then each boost adds its share for the seconds it covers. With 5000 s
    // away, 3600 s count: 3600 × 10 = 36000. An income boost that ran for the first 1000 s adds
    // four times the rate, 1000 × 10 × 4 = 40000, together 76000. One that ended after 4000 s
    // covers all 3600 s and gives the full 180000.
    const std::vector<Case> cases = {
        {"short absence", 100, 0, 0, 0, 1000},
        {"capped by the storage", 5000, 0, 0, 0, 36000},
        {"income boost still running", 5000, 1e6, 0, 0, 180000},
        {"income boost ended while away", 5000, 1000, 0, 0, 76000},
        {"income boost ended before leaving", 5000, -10, 0, 0, 36000},
        {"speed boost still running", 5000, 0, 1e6, 0, 72000},
        {"income boost ended after the storage filled", 5000, 4000, 0, 0, 180000},
        {"speed boost ended after the storage filled", 5000, 0, 4000, 0, 72000},
        {"permanent boost is capped", 5000, 0, 0, 0.5f, 54000},
    };
    // ComputeIdleIncome is called directly here, without the resume that would otherwise supply
    // the rate.
    money->SetIncomeRate(Number(Rate, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime last = Now().AddSeconds(-c.away);
        // MinValue stands for a boost that has not been used; both end times are set anew for each
        // case, so none carries over.
        Boosters().coinBoost.endTime =
            c.coinBoostEnd ? last.AddSeconds(c.coinBoostEnd) : DateTime::MinValue();
        Boosters().speedBoost.endTime =
            c.speedBoostEnd ? last.AddSeconds(c.speedBoostEnd) : DateTime::MinValue();
        Boosters().endlessCoinBoost.multiplier = c.permanentScale;
        money->ComputeIdleIncome(last);
        EXPECT_EQ(money->pendingIncome, Number(c.expected, 0)) << money->pendingIncome;
        // Takes the offer, so the next case starts with no pending income. Without it the amounts
        // could add up, as they do when the player leaves twice before collecting.
        money->Collect();
    }
}

TEST_F(CountingIdleMoneyTest, ComingBackFromTheBackgroundOffersTheIncomeAndCollectTakesItOnce) {
    const Number before = Money();
    AwayInBackground(100);
    EXPECT_EQ(journal, (enginetest::Journal{"open"}));
    EXPECT_EQ(money->GetIncomeRate(), Number(Rate, 0));
    money->collectButton->onClick.Invoke();
    // The second press finds nothing left to pay, so the balance grows by 100 s × 10 = 1000 once.
    money->collectButton->onClick.Invoke();
    EXPECT_EQ(Money(), before + Number(1000, 0));
    EXPECT_EQ(journal.back(), "close");
}

TEST_F(CountingIdleMoneyTest, LeavingAgainBeforeCollectingAddsToTheOpenOffer) {
    AwayInBackground(100);
    AwayInBackground(50);
    // The panel is already open, so the second return raises no further event; only the amount
    // grows, to (100 + 50) × 10.
    EXPECT_EQ(journal, (enginetest::Journal{"open"}));
    EXPECT_EQ(money->pendingIncome, Number(1500, 0));
}

// The stand-in leaves the game for the advert as a phone does: a pause, then a resume when it closes.
TEST_F(CountingIdleMoneyTest, DoubleGrantsOnlyWithTheRewardAndTheAdvertTripIsNoAbsence) {
    // Keeps the advert on screen until the test finishes it, which gives time to check that
    // nothing is paid early.
    Service().settings.showSeconds = 5;
    AwayInBackground(100);
    ASSERT_TRUE(money->collectDoubleButton->IsInteractable());
    const Number before = Money();
    // Remembered to show that the pause caused by the advert does not write a new time of leaving.
    const std::string stamp = Store().GetString(StampKey, "");
    money->collectDoubleButton->onClick.Invoke();
    EXPECT_EQ(journal.back(), "close");
    Step();
    // Half a minute passes during the advert. Counted as an absence it would be worth 300 and open
    // the panel again.
    Clock().Advance(30);
    // Closing the panel does not pay yet; the doubled 1000 comes once the advert has finished with
    // its reward.
    EXPECT_EQ(Money(), before);
    Service().FinishShowing();
    Step(2);
    EXPECT_EQ(Money(), before + Number(2000, 0));
    EXPECT_EQ(journal, (enginetest::Journal{"open", "close"})) << "the advert's time is no absence";
    EXPECT_EQ(Store().GetString(StampKey, ""), stamp);
}

TEST_F(CountingIdleMoneyTest, TripleSpendsFivePremiumForThreeTimesTheIncome) {
    AwayInBackground(100);
    const Number before = Money();
    money->collectTripleButton->onClick.Invoke();
    // The price leaves the premium balance in the same press that pays three times 1000; no advert
    // is involved, so no step is needed.
    EXPECT_EQ(game::DonateManager::Instance()->premium, premium - CountingIdleMoney::TriplePrice);
    EXPECT_EQ(Money(), before + Number(3000, 0));
    EXPECT_EQ(journal.back(), "close");
}

TEST_F(CountingIdleMoneyTest, QuittingStampsTheLocalTime) {
    engine.Quit();
    // The clock has not moved since quitting, so the stamp equals the present time in the same
    // text form.
    EXPECT_EQ(Store().GetString(StampKey, ""), Now().ToString());
}

TEST_F(CountingIdleMoneyTest, OffersAreTintedAndUsableByWhatThePlayerCanDo) {
    Step();
    EXPECT_EQ(TintOf(money->collectDoubleButton), AdColor);
    EXPECT_EQ(TintOf(money->collectTripleButton), PremiumColor);
    EXPECT_TRUE(money->collectTripleButton->IsInteractable());
    // Leaves the player one short of TriplePrice, the closest balance at which the triple offer
    // has to be disabled.
    EXPECT_TRUE(game::DonateManager::Instance()->SpendPremium(premium - CountingIdleMoney::TriplePrice + 1));
    // From here on no load brings an advert. Showing one next uses up the advert already loaded,
    // so none is left for the double offer.
    Service().FillEveryLoad(false);
    game::AdsManager::ShowRewarded([] {});
    // The colours and the usable state follow on the next step, not at the moment of the change.
    Step();
    EXPECT_EQ(TintOf(money->collectTripleButton), DisabledColor);
    EXPECT_FALSE(money->collectTripleButton->IsInteractable());
    EXPECT_EQ(TintOf(money->collectDoubleButton), DisabledColor);
    EXPECT_FALSE(money->collectDoubleButton->IsInteractable());
}

// Stamps that say nothing trustworthy about the absence.
TEST_F(CountingIdleMoneyTest, AStampTheClockCannotAccountForOffersNothing) {
    struct Case {
        const char* name;
        std::string stamp;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"clock set back", Now().AddSeconds(3600).ToString(), "clock is behind"},
        {"not a date", "yesterday", "can't be read"},
        {"another form", "2026-06-15 11:00:00", "can't be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetString(StampKey, c.stamp);
        // Called directly, so the stamp just written is the one that gets read, with no pause in
        // between to replace it.
        money->ShowIdleIncome();
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

// A stamp written as the last scene unloaded holds whole seconds: the check after a reload must not
// take the rest of that second for an absence.
TEST_F(CountingIdleMoneyTest, AReloadAcrossASecondsBoundaryIsNoAbsence) {
    // A stamp cut to whole seconds can look up to a second older than it is. A difference of 0 or
    // 1 s is therefore ignored, and 2 s is the first that counts as an absence.
    for (const auto& [before, offered] : {std::pair{0.0, false}, {1.0, false}, {2.0, true}}) {
        SCOPED_TRACE(before);
        Store().SetString(StampKey, loadedAt.AddSeconds(-before).ToString());
        money->CheckAfterStart();
        EXPECT_EQ(!journal.empty(), offered);
        journal.clear();
        // A new scene for each round, as the check belongs to the start and the panel may already
        // be open. The journal is emptied first.
        Load([this](engine::Scene& s) { Build(s); });
        money->panelShown.AddListener([this](bool shown) { journal.push_back(shown ? "open" : "close"); });
        // The next stamp is counted back from this load, not from the first one.
        loadedAt = Now();
    }
}

TEST_F(CountingIdleMoneyTest, BackWithinASecondIsNoOffer) {
    // Half a second is no whole second, so there is no income to offer.
    AwayInBackground(0.5);
    EXPECT_TRUE(journal.empty());
}

// A stamp of the first day there is, with every boost counting: still one storage's worth.
TEST_F(CountingIdleMoneyTest, AnAbsenceOfCenturiesGivesTheCappedOffer) {
    Boosters().endlessCoinBoost.multiplier = 0.5f;
    // Ends about eleven and a half days after the stamp: long past, yet later than the one hour
    // the storage counts, so the boost covers all of it.
    Boosters().coinBoost.endTime = DateTime::MinValue().AddSeconds(1e6);
    Boosters().speedBoost.endTime = Now().AddSeconds(100);
    money->SetIncomeRate(Number(Rate, 0));
    // Some two thousand years are more seconds than an int can hold. The difference has to be
    // limited before the cap is applied, or it could wrap round to a negative time.
    money->ComputeIdleIncome(*DateTime::Parse("01/01/0001 00:00:00"));
    // 3600 s × 10 × (1 + 4 income + 1 speed + 0.5 permanent)
    EXPECT_EQ(money->pendingIncome, Number(234000, 0)) << money->pendingIncome;
}

TEST(WholeSecondsBetween, TruncatesTowardZeroAndHoldsToAnInt) {
    const DateTime t = *DateTime::FromParts(2026, 6, 15, 12);
    EXPECT_EQ(CountingIdleMoney::WholeSecondsBetween(t, t.AddSeconds(1.9)), 1);
    // Truncation goes towards zero on both sides: -1.9 gives -1, where rounding down would give
    // -2.
    EXPECT_EQ(CountingIdleMoney::WholeSecondsBetween(t, t.AddSeconds(-1.9)), -1);
    // About 64 thousand million seconds lie between the two dates, far over the int limit of
    // roughly 2.1 thousand million, so the result stays at the limit.
    EXPECT_EQ(CountingIdleMoney::WholeSecondsBetween(DateTime::MinValue(), t),
              std::numeric_limits<int>::max());
    EXPECT_EQ(CountingIdleMoney::WholeSecondsBetween(t, DateTime::MinValue()),
              std::numeric_limits<int>::min());
}

// The storage not built, no unit driving, or a first run with no stamp: nothing to offer.
// After taking the offer doubled or tripled, the next real absence is paid in full.
struct TakenOffer {
    const char* name;
    // A pointer to member, because the table is made before any scene exists; the button itself is
    // looked up on money while the test runs.
    engine::Ref<engine::Button> CountingIdleMoney::*button;
    // True when the reward waits for an advert, which the test then has to finish before the offer
    // counts as taken.
    bool advert;
};
// GoogleTest finds this through the parameter's namespace and prints the name in messages instead
// of the raw bytes of the struct.
void PrintTo(const TakenOffer& o, std::ostream* os) {
    *os << o.name;
}

class CountingIdleMoneyAfterOffer : public CountingIdleMoneyTest,
                                    public ::testing::WithParamInterface<TakenOffer> {};

TEST_P(CountingIdleMoneyAfterOffer, ARealAbsenceIsOfferedAgain) {
    AwayInBackground(100);
    (money->*GetParam().button)->onClick.Invoke();
    if (GetParam().advert) {
        Step();
        Service().FinishShowing();
        Step(2);
    }
    // Drops the open and close of the first offer, so the journal shows the second absence alone.
    journal.clear();
    AwayInBackground(100);
    EXPECT_EQ(journal, (enginetest::Journal{"open"}));
    // Exactly one absence's worth: nothing of the taken offer remains, and the time spent on the
    // advert is not added.
    EXPECT_EQ(money->pendingIncome, Number(1000, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CountingIdleMoneyAfterOffer,
    ::testing::Values(TakenOffer{"Doubled", &CountingIdleMoney::collectDoubleButton, true},
                      TakenOffer{"Tripled", &CountingIdleMoney::collectTripleButton, false}),
    [](const ::testing::TestParamInfo<TakenOffer>& info) { return info.param.name; });

// One reason for showing no panel in each row; the other conditions are left as they would be for
// a normal offer.
struct Gate {
    const char* name;
    int storageLevel;
    bool unitOnTrack;
    bool stamped;
};
class CountingIdleMoneyGate : public CountingIdleMoneyTest, public ::testing::WithParamInterface<Gate> {
protected:
    void SetUp() override {
        storageLevel = GetParam().storageLevel;
        unitOnTrack = GetParam().unitOnTrack;
        // Has to come last, as the shared SetUp builds the scene from the two fields set above.
        CountingIdleMoneyTest::SetUp();
    }
};

TEST_P(CountingIdleMoneyGate, NoPanel) {
    // 100 s would be worth 1000 with storage and unit in place, so an empty journal shows that the
    // missing one held the offer back.
    if (GetParam().stamped) Store().SetString(StampKey, Now().AddSeconds(-100).ToString());
    money->ShowIdleIncome();
    // Gives a panel that opens late the chance to show itself before the journal is checked.
    Step(60);
    EXPECT_TRUE(journal.empty());
}
INSTANTIATE_TEST_SUITE_P(Table, CountingIdleMoneyGate,
                         ::testing::Values(Gate{"StorageNotBuilt", 0, true, true},
                                           Gate{"NoUnitOnTrack", 1, false, true},
                                           Gate{"FirstRun", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
