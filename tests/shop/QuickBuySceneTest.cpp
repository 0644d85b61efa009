/*
 * Plays the quick-buy strip and the money screen in the complete game scene, through taps and
 * pointer events rather than direct calls to the shop. A test notes the balance, price and number
 * of units, acts, steps the frames that the action needs and compares the board, the managers and
 * the store with those notes. The amounts are read from the running game, so they follow the
 * game's own data.
 */
#include <gtest/gtest.h>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "core/SaveKeys.h"
#include "scenes/GameData.h"
#include "shop/DonateManager.h"
#include "shop/ScreenBuyMoney.h"
#include "shop/SelectUnit.h"
#include "shop/ShopItem.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"

namespace {
using game::Number;

// The real game scene once its loading overlay has gone; the player taps the quick-buy strip and the
// money counter.
class QuickBuyInGame : public scenetest::GameFixture {
protected:
    void SetUp() override { OpenGame(); }
    // Units of a level standing on the board, boxes not counted.
    int UnitsOf(int level) {
        int count = 0;
        // A slot reference can be empty, so it is checked before use. Boxes occupy slots as well
        // and would otherwise be counted as units.
        for (const auto& slot : game::GridController::Instance()->slots)
            if (slot && slot->level == level && !slot->isBox) ++count;
        return count;
    }
    Number Money() { return game::CoinManager::Instance()->GetMoney(); }
    int Stored(const std::string& key) { return Store().GetInt(std::string(game::StoreKeyPrefix) + key, -1); }
};

TEST_F(QuickBuyInGame, TheBuyButtonPutsTheSelectedUnitOnTheBoardAndRaisesItsPrice) {
    const int before = UnitsOf(0);
    const Number money = Money();
    // Read before the tap, because the purchase itself raises the price.
    const Number price = game::ShopItem::CurrentPrice(0);
    Tap("BuyUnit");
    Step(30);
    EXPECT_EQ(UnitsOf(0), before + 1);
    EXPECT_EQ(Money(), money - price);
    // The price grows by 17%, so 100 would become 117. The factor is a float widened to double,
    // which is not quite the same number as a double 0.17.
    const Number raised = price + price * static_cast<double>(0.17f);
    EXPECT_EQ(game::SelectUnit::Instance()->priceText->text, raised.ToString());
}

// Two clicks a millisecond apart land in one frame, before the per-frame gate greys the button.
TEST_F(QuickBuyInGame, ADoubleClickWithMoneyForOneUnitBuysOne) {
    const Number price = game::ShopItem::CurrentPrice(0);
    // One and a half prices pay for the first click and leave half a price, too little for a
    // second unit at the raised price.
    game::CoinManager::Instance()->GetMoney() = price * 1.5;
    const int before = UnitsOf(0);
    const engine::Vec2 at = Centre(*Find("BuyUnit"));
    for (int click = 0; click < 2; ++click) {
        // Both press and release pairs are queued before Step runs, so no frame separates the two
        // clicks.
        engine.GetInput().PointerDown(1, at);
        engine.GetInput().PointerUp(1, at);
    }
    Step(30);
    EXPECT_EQ(UnitsOf(0), before + 1);
    EXPECT_EQ(Money(), price * 0.5);
    // A missing key gives -1, so this fails if the balance was not saved as well as if it was
    // saved below zero.
    EXPECT_FALSE(Store().GetFloat(std::string(game::StoreKeyPrefix) + game::keys::PlayerCoinMain, -1) < 0);
}

TEST_F(QuickBuyInGame, TheListOpensFromTheUnitButtonAndAnEntryClosesIt) {
    engine::GameObject* list = Find("UnitList");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Find("Panel")->ActiveSelf(), false);
    Tap("SelectUnit");
    Step(20);
    ASSERT_TRUE(list->Find("Panel")->ActiveInHierarchy());
    EXPECT_NE(Find("Entry1"), nullptr);
    EXPECT_EQ(Find("Entry2"), nullptr) << "level 2 is not reached in a new game";
    Tap("Entry1");
    Step(20);
    EXPECT_FALSE(list->Find("Panel")->ActiveSelf());
    // Entry names count from 1 while the saved choice counts from 0, so Entry1 is stored as 0. The
    // default of -1 would show that nothing was saved.
    EXPECT_EQ(Stored(game::keys::NumberAddUnit), 0);
}

// With a unit bought the board earns, and the money screen sells hours of that income.
TEST_F(QuickBuyInGame, TheMoneyCounterOpensTheMoneyScreenWhoseOfferPaysTheBoardsIncome) {
    Tap("BuyUnit");
    Step(30);
    const Number income = game::CoinManager::Instance()->GetBoardIncomePerSecond();
    ASSERT_GT(income, Number(0, 0));
    TapObject(Find("TopBar")->Find("Money"), TransitionFrames);
    engine::GameObject* window = Find("BuyMoneyWindow");
    ASSERT_NE(window, nullptr);
    const game::OfferMoney& first = window->GetComponent<game::ScreenBuyMoney>()->offers.at(0);
    // Seconds in an hour times the hours of the offer: an income of 2 a second over 4 hours would
    // give 28800.
    const Number amount = income * 60.0 * 60.0 * static_cast<double>(first.countHours);
    EXPECT_EQ(first.textReward->text, amount.ToString());
    const int premium = game::DonateManager::Instance()->GetPremium();
    // The purchase below needs a starting premium that covers the cost; without it the later
    // checks would say nothing about the offer.
    ASSERT_GE(premium, first.cost);
    const Number money = Money();
    TapObject(&first.buttonBuy->GetGameObject());
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), premium - first.cost);
    EXPECT_EQ(Money(), money + amount);
    TapObject(window->Find("Close"), TransitionFrames);
    EXPECT_EQ(Find("BuyMoneyWindow"), nullptr);
}

}  // namespace
