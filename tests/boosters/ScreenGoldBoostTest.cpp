/*
 * Tests the golden boost window from its draw of an offer to the reward and the closing. Plain
 * tests pin down which roll gives which offer and what level a box holds. The fixture builds the
 * window, lists it with the shell and leaves it hidden, so that opening it goes through the
 * shell's transition. Offers are random, so a test that needs a certain one reopens the window
 * until it comes, then taps a button and compares premium, box queue and income boost. Closing
 * clears the shell's flag first and hides the window later, and several tests act in between.
 */
#include "boosters/ScreenGoldBoost.h"

#include <gtest/gtest.h>

#include <set>

#include "board/BoxQueueElement.h"
#include "engine/math/Random.h"
#include "tests/boosters/BoostWindowFixture.h"

namespace {
using game::ScreenGoldBoost;
using Offer = ScreenGoldBoost::GoldBoostOffer;

// Rolls 0 to 99 split evenly; 49 and 50 are the two sides of the edge.
TEST(GoldBoostOffer, RollsFromFiftyOnGiveTheIncomeBoost) {
    const std::pair<int, Offer> cases[] = {{0, Offer::GoldenBoxes},
                                           {49, Offer::GoldenBoxes},
                                           {50, Offer::IncomeBoost},
                                           {99, Offer::IncomeBoost}};
    for (const auto& [roll, offer] : cases) EXPECT_EQ(ScreenGoldBoost::OfferForRoll(roll), offer) << roll;
}

// Rounding down matters most at low levels: 1 gives 0.9 and so 0, 7 gives 6.3 and so 6, 29 gives
// 26.1 and so 26.
TEST(GoldBoostBoxes, HoldNineTenthsOfTheHighestLevelRoundedDown) {
    const std::pair<int, int> cases[] = {{0, 0},  {1, 0},  {5, 4},   {7, 6},
                                         {10, 9}, {11, 9}, {20, 18}, {29, 26}};
    for (const auto& [highest, level] : cases)
        EXPECT_EQ(ScreenGoldBoost::BoxLevel(highest), level) << highest;
}

// The window in the switcher's list, shown the way the switcher shows it.
class GoldBonusWindow : public boosttest::BoostWindowFixture {
protected:
    void BuildWindow(engine::Scene& s) override {
        window = s.CreateObject("GoldBonusWindow");
        screen = window->AddComponent<ScreenGoldBoost>();
        screen->boxOfferPanel = window->CreateChild("BoxOffer");
        screen->incomeOfferPanel = window->CreateChild("IncomeOffer");
        screen->advertButton = MakeButton(window, "Advert");
        screen->premiumButton = MakeButton(window, "Premium");
        // Hidden until the shell opens it, so ActiveSelf later tells what the shell did.
        window->SetActive(false);
        game::WindowsWithComplexAnimation entry;
        entry.screen = window;
        shell->windows.push_back(entry);
    }
    void Show() {
        // OpenWindow only starts the transition; the window comes up at its middle, and one more
        // frame runs before a test looks at it.
        Shell().OpenWindow(window, false);
        ReachTransitionMiddle();
        Step();
    }
    // Shows the window until it draws the offer wanted.
    void ShowWith(Offer offer) {
        // Each showing draws anew, so reopening is enough, and at even odds 64 misses in a row are
        // all but impossible. FAIL leaves only this helper; the calling test goes on.
        for (int tries = 0; tries < 64; ++tries) {
            Show();
            if (screen->offer == offer) return;
        }
        FAIL() << "the offer never came up";
    }
    // Must be called before the closing transition reaches its middle, since it runs the
    // transition there itself.
    void ExpectClosedBack() {
        EXPECT_FALSE(Shell().windowOpen);
        ReachTransitionMiddle();
        EXPECT_FALSE(window->ActiveSelf());
    }
    size_t Queued() const { return game::GridController::Instance()->boxQueue.size(); }

    engine::GameObject* window = nullptr;
    ScreenGoldBoost* screen = nullptr;
};

TEST_F(GoldBonusWindow, EachShowingDrawsAnOfferShowsItsPanelAndPutsTheFlyerBack) {
    OpenWithAdvert(false);
    // A fixed seed makes the twenty draws the same on every run, so the check for both offers
    // can't fail by chance.
    engine::Random::InitState(7);
    std::set<Offer> drawn;
    for (int i = 0; i < 20; ++i) {
        // Sends the flyer off before each showing; otherwise the idle state checked below could be
        // left over from the start.
        flyer->SetTrigger(game::GoldBoostSpawn::MoveTrigger);
        Step();
        ASSERT_EQ(flyer->CurrentState(), boosttest::FlyState);
        Show();
        drawn.insert(screen->offer);
        EXPECT_EQ(screen->boxOfferPanel->ActiveSelf(), screen->offer == Offer::GoldenBoxes);
        EXPECT_EQ(screen->incomeOfferPanel->ActiveSelf(), screen->offer == Offer::IncomeBoost);
        EXPECT_EQ(flyer->CurrentState(), boosttest::IdleState);
        EXPECT_EQ(flyer->GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x,
                  boosttest::FlyerStart.x);
    }
    EXPECT_EQ(drawn.size(), 2u) << "one offer every time";
}

TEST_F(GoldBonusWindow, TheBoxOfferQueuesFourGoldenBoxesBelowTheBestUnitAndCloses) {
    OpenWithAdvert(false);
    // The best unit is 7, and nine tenths of it is 6.3, so the boxes must hold level 6.
    for (size_t i = 0; i < SlotCount; ++i) Put(i, i == 2 ? 7 : 1);
    SetPremium(6);
    ShowWith(Offer::GoldenBoxes);
    ExpectUsable(screen->premiumButton.Get(), true, boosttest::PremiumColor, "premium");
    ExpectUsable(screen->advertButton.Get(), false, boosttest::AdColor, "advert");
    screen->premiumButton->onClick.Invoke();
    EXPECT_EQ(Donate().GetPremium(), 1);
    ASSERT_EQ(Queued(), 4u);
    for (const auto& box : game::GridController::Instance()->boxQueue) {
        EXPECT_EQ(box->spec, 6);
        EXPECT_EQ(box->boxIcon, game::GridController::Instance()->rewardBoxSprite);
    }
    EXPECT_FALSE(Boosts().coinBoost.isActive);
    ExpectClosedBack();
    // The price of 5 leaves 1 of the 6 premium, too little for another purchase.
    ExpectUsable(screen->premiumButton.Get(), false, boosttest::PremiumColor, "premium");
}

TEST_F(GoldBonusWindow, TheIncomeOfferAddsOneHundredSecondsOfIncomeBoostAfterTheAdvert) {
    OpenWithAdvert(true);
    ShowWith(Offer::IncomeBoost);
    ExpectUsable(screen->advertButton.Get(), true, boosttest::AdColor, "advert");
    ExpectUsable(screen->premiumButton.Get(), false, boosttest::PremiumColor, "premium");
    screen->advertButton->onClick.Invoke();
    Step();
    EXPECT_FALSE(Boosts().coinBoost.isActive) << "granted before the reward";
    EXPECT_TRUE(Shell().windowOpen);
    WatchToTheEnd();
    EXPECT_TRUE(Boosts().coinBoost.isActive);
    EXPECT_NEAR(Boosts().coinBoost.secondsLeft, 100, 0.1f);
    EXPECT_EQ(Queued(), 0u);
    ExpectClosedBack();
}

// The window stays on screen until the closing transition's middle, and its buttons with it.
TEST_F(GoldBonusWindow, TapsWhileTheWindowClosesGrantAndChargeNothingMoreAndTheNextShowingGrantsAgain) {
    OpenWithAdvert(true);
    for (size_t i = 0; i < SlotCount; ++i) Put(i, 1);
    // Enough for four purchases, so a second charge while closing would go through if the window
    // let it, and would show as 10 instead of 15.
    SetPremium(20);
    ShowWith(Offer::GoldenBoxes);
    screen->premiumButton->onClick.Invoke();
    // Five frames stay short of the transition's middle; the assertion below makes sure the taps
    // still reach a visible window.
    Step(5);
    ASSERT_TRUE(window->ActiveSelf());
    screen->premiumButton->onClick.Invoke();
    screen->advertButton->onClick.Invoke();
    // Plays out an advert that the late tap might have started, so that its reward would be
    // noticed too.
    WatchToTheEnd();
    EXPECT_EQ(Donate().GetPremium(), 15);
    EXPECT_EQ(Queued(), 4u);
    ExpectClosedBack();
    ShowWith(Offer::GoldenBoxes);
    screen->premiumButton->onClick.Invoke();
    EXPECT_EQ(Donate().GetPremium(), 10);
    EXPECT_EQ(Queued(), 8u);
}

// The advert's reward closes the window too; a premium tap before it is gone takes nothing.
TEST_F(GoldBonusWindow, APremiumTapAfterTheAdvertsRewardChargesNothing) {
    OpenWithAdvert(true);
    SetPremium(20);
    ShowWith(Offer::IncomeBoost);
    screen->advertButton->onClick.Invoke();
    WatchToTheEnd();
    ASSERT_TRUE(window->ActiveSelf());
    screen->premiumButton->onClick.Invoke();
    EXPECT_EQ(Donate().GetPremium(), 20);
    EXPECT_NEAR(Boosts().coinBoost.secondsLeft, 100, 0.1f);
    ExpectClosedBack();
}

TEST_F(GoldBonusWindow, AnAdvertLeftBeforeItsEndGrantsNothingAndTheWindowStays) {
    OpenWithAdvert(true);
    // Either offer may come up here, which is why both the income boost and the box queue are
    // checked.
    Show();
    screen->advertButton->onClick.Invoke();
    Step();
    Adverts().AbortShowing();
    Step(3);
    EXPECT_FALSE(Boosts().coinBoost.isActive);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_TRUE(Shell().windowOpen);
    EXPECT_TRUE(window->ActiveSelf());
}

}  // namespace
