/*
 * Drives the speed boost window inside a headless scene and checks what it shows, what it sells
 * and what a purchase grants. The fixture builds the window inactive and wires its text, bar and
 * buttons, so a test first opens the scene, then calls Show, then clicks or changes the boost.
 * Window and boost manager share the remaining seconds: a purchase adds to them, and the next Step
 * brings timer, bar and buttons up to date.
 */
#include "boosters/ScreenSpeedBoost.h"

#include <gtest/gtest.h>

#include "tests/boosters/BoostWindowFixture.h"

namespace {
using game::ScreenSpeedBoost;

class SpeedBoostWindow : public boosttest::BoostWindowFixture {
protected:
    void BuildWindow(engine::Scene& s) override {
        window = s.CreateObject("SpeedBoostWindow");
        screen = window->AddComponent<ScreenSpeedBoost>();
        screen->timerText = window->CreateChild("Timer")->AddComponent<engine::Text>();
        screen->fillImage = window->CreateChild("Bar")->AddComponent<engine::Image>();
        screen->advertButton = MakeButton(window, "Advert");
        screen->premiumButton = MakeButton(window, "Premium");
        window->SetActive(false);
        Boosts().GetOnSpeedBoostMaxed().AddListener([this] { ++maxed; });
    }
    void Show() {
        window->SetActive(true);
        Step();
    }
    // A running speed boost with this much left, as a purchase finds it.
    void LeaveSeconds(float seconds) {
        // The add starts the boost, and the assignment then replaces whatever total came out, so
        // the time left is exact even when a boost was already running.
        Boosts().AddSpeedBoostSeconds(seconds);
        Boosts().speedBoost.secondsLeft = seconds;
    }
    float Left() { return Boosts().speedBoost.secondsLeft; }
    std::string Timer() const { return screen->timerText->text; }
    float Fill() const { return screen->fillImage->FillAmount(); }
    void ExpectButtons(bool advert, bool premium) {
        ExpectUsable(screen->advertButton.Get(), advert, boosttest::AdColor, "advert");
        ExpectUsable(screen->premiumButton.Get(), premium, boosttest::PremiumColor, "premium");
    }

    engine::GameObject* window = nullptr;
    ScreenSpeedBoost* screen = nullptr;
    int maxed = 0;
};

TEST_F(SpeedBoostWindow, AnIdleBoostShowsZeroAndAPurchaseStartsItAtOneHundredFiftySeconds) {
    OpenWithAdvert(true);
    SetPremium(12);
    Show();
    EXPECT_EQ(Timer(), "00:00");
    EXPECT_EQ(Fill(), 0);
    ExpectButtons(true, true);
    screen->premiumButton->onClick.Invoke();
    // A purchase costs 5 premium: 12 - 5 = 7.
    EXPECT_EQ(Donate().GetPremium(), 7);
    EXPECT_TRUE(Boosts().speedBoost.isActive);
    EXPECT_FLOAT_EQ(Left(), 150);
    EXPECT_EQ(maxed, 0);
    // This frame takes a little off the 150 s, and the timer drops the fraction, so about 149.98 s
    // reads 02:29 and not 02:30.
    Step();
    // The timer follows the running boost frame by frame.
    EXPECT_EQ(Timer(), "02:29");
    // A full bar stands for 1200 s, so 150 s fills 0.125 of it.
    EXPECT_NEAR(Fill(), 150.0f / 1200, 0.001f);
}

TEST_F(SpeedBoostWindow, AnAdvertGrantsOnlyOnceItsRewardArrives) {
    OpenWithAdvert(true);
    Show();
    ASSERT_TRUE(screen->advertButton->IsInteractable());
    screen->advertButton->onClick.Invoke();
    Step();
    EXPECT_FALSE(Boosts().speedBoost.isActive) << "granted before the reward";
    WatchToTheEnd();
    EXPECT_TRUE(Boosts().speedBoost.isActive);
    // The tolerance allows for boost time that runs down between the grant and this check.
    EXPECT_NEAR(Left(), 150, 0.1f);
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(SpeedBoostWindow, AnAdvertLeftBeforeItsEndGrantsNothing) {
    OpenWithAdvert(true);
    Show();
    screen->advertButton->onClick.Invoke();
    Step();
    Adverts().AbortShowing();
    Step(3);
    EXPECT_FALSE(Boosts().speedBoost.isActive);
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(SpeedBoostWindow, WithoutAnAdvertOrEnoughPremiumTheButtonsAreDisabled) {
    OpenWithAdvert(false);
    SetPremium(4);
    Show();
    ExpectButtons(false, false);
    SetPremium(5);
    Step();
    ExpectButtons(false, true);
}

// Purchases are sold only below 1050 s left; one that ends above it counts as maxing the boost.
TEST_F(SpeedBoostWindow, TheCapDecidesWhatIsSoldAndWhenTheMaxedEventIsRaised) {
    struct Case {
        float before;
        bool sold;
        int maxedEvents;
    };
    // With a grant of 150 s, 900 ends at exactly 1050 and raises nothing, while 901 ends at 1051
    // and raises the event once. The sale itself stops at 1050, so 1049.5 is still sold.
    const Case cases[] = {
        {899, true, 0},     {900, true, 0},   {901, true, 1},
        {1049.5f, true, 1}, {1050, false, 0}, {1100, false, 0},
    };
    OpenWithAdvert(true);
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        LeaveSeconds(c.before);
        // Cleared after LeaveSeconds, so the count covers this row's purchase alone.
        maxed = 0;
        SetPremium(5);
        // Refreshed directly instead of through Step, because a frame would run the boost down and
        // spoil the exact boundary values.
        screen->RefreshButtons();
        ExpectButtons(c.sold, c.sold);
        if (!c.sold) continue;
        screen->premiumButton->onClick.Invoke();
        EXPECT_FLOAT_EQ(Left(), c.before + ScreenSpeedBoost::GrantSeconds);
        EXPECT_EQ(maxed, c.maxedEvents);
    }
}

TEST_F(SpeedBoostWindow, ASecondTapInTheFrameThatReachedTheCapBuysNothing) {
    OpenWithAdvert(true);
    SetPremium(10);
    Show();
    LeaveSeconds(1040);
    screen->premiumButton->onClick.Invoke();
    // No frame runs between the taps, so the refusal can't depend on a later refresh. The first
    // tap leaves 1190 s, which is past the 1050 s limit.
    screen->premiumButton->onClick.Invoke();
    EXPECT_EQ(Donate().GetPremium(), 5);
    EXPECT_FLOAT_EQ(Left(), 1040 + ScreenSpeedBoost::GrantSeconds);
}

TEST_F(SpeedBoostWindow, APurchaseJustBelowTheCapFillsTheBarAndClosesTheSale) {
    OpenWithAdvert(true);
    SetPremium(10);
    Show();
    LeaveSeconds(1049);
    Step();
    ExpectButtons(true, true);
    screen->premiumButton->onClick.Invoke();
    EXPECT_EQ(maxed, 1);
    Step();
    EXPECT_GT(Left(), 1198);
    // 1049 + 150 = 1199 s, less the frames stepped, leaves a little under 1199, shown as 19 min 58
    // s.
    EXPECT_EQ(Timer(), "19:58");
    EXPECT_GT(Fill(), 0.998f);
    ExpectButtons(false, false);
    // Above a full bar's time the bar stays full.
    LeaveSeconds(1500);
    Step();
    EXPECT_EQ(Fill(), 1);
}

}  // namespace
