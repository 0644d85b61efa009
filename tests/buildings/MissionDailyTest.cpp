/*
 * Plays days of daily missions on a headless engine whose clock the tests set themselves. Start()
 * loads the scene again over the same store, so it acts as a restart of the game. A test seeds
 * keys or moves the clock before Start(), raises a mission's own event with Tick(), and then reads
 * the store, the rows, the badge and the premium balance. Rows are carried across restarts by
 * index, because each load builds new objects.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "buildings/MissionController.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "shop/DonateManager.h"

namespace {
using game::MissionDaily;
using game::keys::MissionCurrentCount;
using game::keys::MissionCurrentDay;
using game::keys::MissionReward;

constexpr double FrameSeconds = 1.0 / 64;
constexpr int PremiumAmount = 7;

// A mission that counts an event the test raises itself.
class TickMission : public MissionDaily {
public:
    // Each row has its own event, so a tick on one mission can't count for another.
    engine::Event<> ticks;

protected:
    engine::Event<>& CountedEvent() override { return ticks; }
};

// The controller with a list of premium missions, each row with the parts a redraw touches, and a
// badge; restarts reload the scene over the same store.
class MissionScene : public ::testing::Test {
protected:
    // Build() reads this on each load, so a test that wants other targets changes it before
    // Start(). A row's place here is also its mission index.
    std::vector<int> targets{3, 5, 1, 4};
    // The badge's state as the scene gives it, before the controller wakes.
    bool badgeShownByScene = true;

    // The scene is only registered here. The clock is set before anything loads, so a first
    // Start() falls on 10 March 2026 at 12:00 unless the test moves it.
    MissionScene() : engine(engine::MakeHeadlessPlatform()) {
        engine.RegisterScene("missions", [this](engine::Scene& s) { Build(s); });
        SetDate(2026, 3, 10, 12);
    }

    // Build() refills missions and badge during the load, so pointers taken before a restart
    // belong to the earlier scene.
    void Start() {
        engine.LoadSceneNow("missions");
        engine.Frame(FrameSeconds);
    }
    void SetDate(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        // The result of FromParts is dereferenced unchecked, so the parts must form a real date.
        Clock().Set(*engine::DateTime::FromParts(year, month, day, hour, minute, second));
    }
    engine::HeadlessClock& Clock() {
        // The cast holds because the constructor gave the engine the headless platform.
        return static_cast<engine::HeadlessClock&>(*engine.GetPlatform().clock);
    }
    // The day's number within the year, which repeats each year: 10 March 2026 is day 31 + 28 + 10
    // = 69.
    int Today() { return Clock().Now().DayOfYear(); }

    // The same text names the row's object, is its missionKey and starts its keys in the store.
    static std::string Key(size_t i) { return "Mission" + std::to_string(i); }
    // The fallback of -1 tells a key that was never written from a stored 0.
    int Stored(const std::string& key, int fallback = -1) { return engine.Store().GetInt(key, fallback); }
    void StoreInt(const std::string& key, int value) { engine.Store().SetInt(key, value); }
    // The stored pair holds indices into the controller's list, not mission keys.
    int First() { return Stored(game::keys::MissionDailyFirstMission); }
    int Second() { return Stored(game::keys::MissionDailySecondMission); }
    // A pair that was never stored reads as -1, which becomes a huge size_t; at() then throws
    // instead of reading outside the vector.
    TickMission& Mission(int i) { return *missions.at(static_cast<size_t>(i)); }
    void Tick(int i, int times = 1) {
        for (int t = 0; t < times; ++t) Mission(i).ticks.Invoke();
    }
    bool Shown(int i) { return Mission(i).GetGameObject().ActiveSelf(); }
    int Premium() { return game::DonateManager::Instance()->GetPremium(); }
    std::set<int> ShownRows() {
        std::set<int> shown;
        for (size_t i = 0; i < missions.size(); ++i)
            if (Shown(static_cast<int>(i))) shown.insert(static_cast<int>(i));
        return shown;
    }

    engine::Engine engine;
    // Borrowed pointers to components of the loaded scene, in the order of targets.
    std::vector<TickMission*> missions;
    engine::GameObject* badge = nullptr;

private:
    void Build(engine::Scene& s) {
        s.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
        s.CreateObject("DonateManager")->AddComponent<game::DonateManager>();
        auto* controller = s.CreateObject("MissionController")->AddComponent<game::MissionController>();
        badge = s.CreateObject("Badge");
        // Set before the controller gets the badge, so a different state after Start() is the
        // controller's doing.
        badge->SetActive(badgeShownByScene);
        controller->newMissionsBadge = badge;
        // Build() runs again on each restart, and rows of the previous scene must not stay in the
        // list.
        missions.clear();
        for (size_t i = 0; i < targets.size(); ++i) missions.push_back(Row(s, i));
        // The order matters: an index stored as today's pair must find the same mission after a
        // restart.
        for (TickMission* m : missions) controller->missions.push_back(m);
    }
    TickMission* Row(engine::Scene& s, size_t i) {
        engine::GameObject* row = s.CreateObject(Key(i));
        auto* m = row->AddComponent<TickMission>();
        m->missionKey = Key(i);
        m->targetCount = targets[i];
        // Paying in premium lets the tests read the payout from DonateManager, with no coins or
        // board in the scene.
        m->rewardKind = game::MissionRewardKind::Premium;
        m->rewardAmount = PremiumAmount;
        // The fill sits inside a Progress object because a redraw hides the whole bar through the
        // fill's parent.
        m->progressFill = row->CreateChild("Progress")->CreateChild("Fill")->AddComponent<engine::Image>();
        m->progressText = row->CreateChild("Count")->AddComponent<engine::Text>();
        m->completeMark = row->CreateChild("Complete");
        m->claimButton = row->CreateChild("Claim")->AddComponent<engine::Button>();
        m->rewardIcon = row->CreateChild("RewardIcon")->AddComponent<engine::Image>();
        m->rewardText = row->CreateChild("RewardText")->AddComponent<engine::Text>();
        return m;
    }
};

TEST_F(MissionScene, TheFirstStartDrawsTwoDifferentMissionsShowsTheBadgeAndResetsYesterdaysKeys) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // The seeded values differ from what the new day must leave: day 5 against 69, count 9
        // against 0 and claim mark 1 against 0.
        StoreInt(Key(i) + MissionCurrentDay, 5);
        StoreInt(Key(i) + MissionCurrentCount, 9);
        StoreInt(Key(i) + MissionReward, 1);
    }
    Start();
    EXPECT_NE(First(), Second());
    EXPECT_EQ(ShownRows(), (std::set<int>{First(), Second()}));
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(Stored(game::keys::MissionDaily), Today());
    // Loops over the whole list, since missions outside the drawn pair must be reset too.
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(Stored(Key(i) + MissionCurrentDay), Today()) << i;
        EXPECT_EQ(Stored(Key(i) + MissionCurrentCount), 0) << i;
        EXPECT_EQ(Stored(Key(i) + MissionReward), 0) << i;
    }
}

TEST_F(MissionScene, EveryNewDayDrawsAPairOfTwoDifferentMissionsFromTheWholeList) {
    std::set<int> drawn;
    for (int day = 1; day <= 40; ++day) {
        // Going back to 1 January and advancing by whole days gives one new date per round: round
        // 1 is 2 January, round 40 is 10 February.
        SetDate(2026, 1, 1);
        Clock().Advance(day * 24.0 * 3600);
        Start();
        ASSERT_NE(First(), Second()) << "day " << day;
        ASSERT_EQ(ShownRows().size(), 2u) << "day " << day;
        // The pair is random, so the test collects what was drawn. If the draw is even, two out of
        // four, a given mission stays out for 40 days with a chance of 1 in 2 to the 40th.
        drawn.insert({First(), Second()});
    }
    EXPECT_EQ(drawn.size(), targets.size());
}

TEST_F(MissionScene, ARestartOnTheSameDayRestoresThePairTheCountsAndTheClaimedMarks) {
    Start();
    const int first = First(), second = Second();
    Tick(first, targets[first]);
    Mission(first).ClaimReward();
    // One tick and no claim: the row must stay shown even if its target is 1.
    Tick(second);
    ASSERT_FALSE(Shown(first));
    SetDate(2026, 3, 10, 20);
    Start();
    EXPECT_EQ(First(), first);
    EXPECT_EQ(Second(), second);
    EXPECT_EQ(ShownRows(), (std::set<int>{second}));
    // A claimed mission still belongs to today's pair; only its row is hidden.
    EXPECT_TRUE(Mission(first).isActiveToday);
    EXPECT_EQ(Mission(second).currentCount, 1);
    // Redraws the row, so the text shown is made from the restored count.
    Mission(second).Refresh();
    EXPECT_EQ(Mission(second).progressText->text, "(1/" + std::to_string(targets[second]) + ")");
    EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(MissionScene, ACountPastTheTargetKeepsOfferingTheClaimAndRaisesCompletionOnEveryRedraw) {
    // With only two missions in the list both must be drawn, so mission 0 is certain to be in
    // today's pair.
    targets = {5, 5};
    Start();
    int completions = 0;
    Mission(0).GetOnCompleted().AddListener([&] { ++completions; });
    // Four of five is one short: the bar stays and neither the claim button nor completion may
    // appear.
    Tick(0, 4);
    EXPECT_FALSE(Mission(0).claimButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Mission(0).progressFill->GetGameObject().Parent()->ActiveSelf());
    EXPECT_EQ(completions, 0);
    // The count goes 5, 6, 7. Each of these redraws is at or past the target, hence three
    // completions.
    Tick(0, 3);
    EXPECT_EQ(Mission(0).progressText->text, "(7/5)");
    // 7 of 5 would be 1.4, but the fill stops at a full bar.
    EXPECT_FLOAT_EQ(Mission(0).progressFill->FillAmount(), 1.0f);
    EXPECT_TRUE(Mission(0).claimButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Mission(0).completeMark->ActiveSelf());
    EXPECT_FALSE(Mission(0).progressFill->GetGameObject().Parent()->ActiveSelf());
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Mission(0).rewardText->text, std::to_string(PremiumAmount));
}

TEST_F(MissionScene, EachClaimPaysOnceAndTheSecondClaimOfTheDayHidesTheBadge) {
    Start();
    const int first = First(), second = Second();
    Tick(first, targets[first]);
    Tick(second, targets[second]);
    Mission(first).ClaimReward();
    EXPECT_EQ(Premium(), PremiumAmount);
    EXPECT_FALSE(Shown(first));
    EXPECT_TRUE(badge->ActiveSelf());
    // Late events still arrive after the claim, and neither they nor a redraw may bring the row
    // back.
    Tick(first, 3);
    Mission(first).Refresh();
    EXPECT_FALSE(Shown(first));
    // Goes through the button instead of calling ClaimReward(), so the button's wiring is covered
    // as well.
    Mission(second).claimButton->onClick.Invoke();
    EXPECT_EQ(Premium(), 2 * PremiumAmount);
    EXPECT_FALSE(badge->ActiveSelf());
    // The scene shows the badge on loading, so after this restart the controller itself has to
    // hide it again.
    Start();
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(Premium(), 2 * PremiumAmount);
}

TEST_F(MissionScene, MissionsOutsideTodaysPairCountUnseenAndStartAfreshTheNextDay) {
    Start();
    // Finds the lowest index outside the pair. Two of four are taken, so the search ends at 2 at
    // the latest.
    int other = 0;
    while (other == First() || other == Second()) ++other;
    Tick(other, 2);
    EXPECT_EQ(Stored(Key(static_cast<size_t>(other)) + MissionCurrentCount), 2);
    SetDate(2026, 3, 11);
    Start();
    EXPECT_EQ(Stored(Key(static_cast<size_t>(other)) + MissionCurrentCount), 0);
}

// When the game is started again after the first start of 10 March, 12:00.
struct Restart {
    // Used directly as the test's name, so it may hold no spaces.
    const char* what;
    int year, month, day, hour;
    // Whether this start must draw a new pair, reset the counts and move the stored date on.
    bool newDay;
};
// Takes the parameter through WithParamInterface because MissionScene is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class MissionDays : public MissionScene, public ::testing::WithParamInterface<Restart> {};

TEST_P(MissionDays, OnlyALaterDateDrawsANewPairAndResetsTheCounts) {
    const Restart& r = GetParam();
    Start();
    const int firstDay = Today();
    const int first = First();
    // A count of 1 lets the test tell a kept count from one reset to 0.
    Tick(first, 1);
    // From here on the scene hides the badge, so it is seen only if the controller shows it for a
    // new day.
    badgeShownByScene = false;
    SetDate(r.year, r.month, r.day, r.hour);
    Start();
    EXPECT_EQ(badge->ActiveSelf(), r.newDay);
    EXPECT_EQ(Stored(Key(static_cast<size_t>(first)) + MissionCurrentCount), r.newDay ? 0 : 1);
    EXPECT_EQ(Stored(game::keys::MissionDaily), r.newDay ? Today() : firstDay);
    // The date is kept month first. When no new day begins, the store must still hold the date of
    // the first start, even if the clock now shows an earlier one.
    const std::string drawnOn = r.newDay ? game::MissionController::DateText(Clock().Now()) : "03/10/2026";
    EXPECT_EQ(engine.Store().GetString(game::keys::MissionDailyDate, ""), drawnOn);
}

// The day of the year alone would get some of these wrong. 10 March 2027 and 9 March 2028 are both
// day 69, like the first start, yet are new days. 11 March 2025 is day 70, yet lies before it.
INSTANTIATE_TEST_SUITE_P(Dates, MissionDays,
                         ::testing::Values(Restart{"SameEvening", 2026, 3, 10, 23, false},
                                           Restart{"NextMorning", 2026, 3, 11, 0, true},
                                           Restart{"SameDateAYearLater", 2027, 3, 10, 9, true},
                                           Restart{"SameDayOfTheYearInALeapYear", 2028, 3, 9, 9, true},
                                           Restart{"DayBefore", 2026, 3, 9, 12, false},
                                           Restart{"YearBefore", 2025, 3, 11, 12, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MissionScene, SettingTheClockBackNeitherReopensTheClaimsNorDrawsAgain) {
    Start();
    const int first = First(), second = Second();
    Tick(first, targets[first]);
    Tick(second, targets[second]);
    Mission(first).ClaimReward();
    Mission(second).ClaimReward();
    ASSERT_EQ(Premium(), 2 * PremiumAmount);
    // A day before the pair was drawn: the claimed pair must stay as it is.
    SetDate(2026, 3, 9);
    Start();
    EXPECT_EQ(First(), first);
    EXPECT_EQ(Second(), second);
    EXPECT_TRUE(ShownRows().empty());
    // If the earlier date had been stored in the step before, this start would look like a new day
    // and open the claims again.
    SetDate(2026, 3, 10, 18);
    Start();
    EXPECT_TRUE(ShownRows().empty()) << "back on the pair's own day, still claimed";
    EXPECT_EQ(Premium(), 2 * PremiumAmount);
    SetDate(2026, 3, 11);
    Start();
    EXPECT_EQ(ShownRows().size(), 2u);
}

// Saves from before the full date was kept have only the day of the year to go by.
TEST_F(MissionScene, ASaveWithOnlyTheDayOfTheYearKeepsItsPairAndStartsKeepingTheDate) {
    // No full date is seeded, so the matching day number is all that can show the pair is today's.
    StoreInt(game::keys::MissionDaily, Today());
    // The pair is stored as 2 and then 0, so it need not be in rising order.
    StoreInt(game::keys::MissionDailyFirstMission, 2);
    StoreInt(game::keys::MissionDailySecondMission, 0);
    for (int i : {0, 2}) StoreInt(Key(static_cast<size_t>(i)) + MissionCurrentDay, Today());
    StoreInt(Key(2) + MissionCurrentCount, 1);
    StoreInt(Key(2) + MissionReward, 0);
    Start();
    EXPECT_EQ(ShownRows(), (std::set<int>{0, 2}));
    EXPECT_EQ(Mission(2).currentCount, 1);
    // This start writes the missing date, so later starts can compare full dates.
    EXPECT_EQ(engine.Store().GetString(game::keys::MissionDailyDate, ""), "03/10/2026");
}

TEST_F(MissionScene, AGameLeftRunningPastMidnightKeepsCountingTheOldPairUntilTheNextStart) {
    // Two seconds before midnight; advancing by 5 seconds below gives 00:00:03 on 11 March.
    SetDate(2026, 3, 10, 23, 59, 58);
    Start();
    const int first = First();
    Tick(first);
    Clock().Advance(5);
    ASSERT_EQ(Clock().Now().Day(), 11);
    // Counted on the new date but added to the old pair's count, because the day is checked only
    // when the controller starts.
    Tick(first);
    EXPECT_EQ(Mission(first).currentCount, 2);
    EXPECT_EQ(Stored(Key(static_cast<size_t>(first)) + MissionCurrentCount), 2);
    Start();
    EXPECT_EQ(Stored(Key(static_cast<size_t>(first)) + MissionCurrentCount), 0);
    EXPECT_TRUE(badge->ActiveSelf());
}

}  // namespace
