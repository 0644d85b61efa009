/*
 * Presses the buttons of the quick-buy panel on a three-slot board and checks what happens to its
 * labels, the balances, the stored keys and the slots. A test usually seeds the store first, then
 * opens the board, sets a balance and buys. The order matters because the panel takes its selected
 * level from the store when the scene loads. Balances are set after opening, and a frame must pass
 * before the button's usable flag reflects them.
 */
#include "shop/SelectUnit.h"

#include <gtest/gtest.h>

#include "core/TextKeys.h"
#include "services/AdsManager.h"
#include "tests/shop/QuickBuyFixture.h"

namespace {
using game::Number;
using game::ShopItemState;
using shoptest::QuickBuyFixture;

// At least two slots are needed, because the double-tap test looks at slot 1 for a second unit.
constexpr int SlotCount = 3;

class QuickBuyPanel : public QuickBuyFixture {
protected:
    void OpenBoard() {
        Open(SlotCount);
        Step();
    }
    int BoughtEvents() const { return bought; }
    // The listener sits on the open panel's own event, so call this after OpenBoard and before the
    // purchase, once per test.
    void CountPurchases() {
        Panel().GetUnitBoughtEvent().AddListener([this] { ++bought; });
    }
    // Raises the click event itself rather than tapping the screen, so nothing here asks whether
    // the button is usable. Tests that care about that call BuyUsable first.
    void Buy() { Panel().buyButton->onClick.Invoke(); }
    // The frame step sets the gate.
    bool BuyUsable() {
        Step();
        return Panel().buyButton->IsInteractable();
    }
    std::string PriceText() const { return panel->priceText->text; }
    // Starts at zero for each test, since the framework builds a new fixture object every time.
    int bought = 0;
};

TEST_F(QuickBuyPanel, ANewGameSelectsLevelZeroAndListsOnlyIt) {
    OpenBoard();
    EXPECT_EQ(Panel().selectedLevel, 0);
    EXPECT_EQ(PriceText(), Number(100, 0).ToString());
    EXPECT_EQ(Panel().priceIcon->sprite, shop->moneyIcon);
    EXPECT_EQ(Panel().selectedIcon->sprite, game::PanzerSkins::Instance()->specifications[0].spriteIdle1);
    EXPECT_TRUE(Highlighted(0));

    Panel().openButton->onClick.Invoke();
    EXPECT_TRUE(Panel().listShown);
    EXPECT_TRUE(Panel().panelAnimation->IsTriggerSet(game::SelectUnit::ShowTrigger));
    EXPECT_TRUE(Panel().closeButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Entry(0).ActiveSelf());
    EXPECT_EQ(EntryCost(0), Number(100, 0).ToString());
    // Entry 0 was checked above, so the loop starts at 1. The streamed level tells which entry
    // failed.
    for (int level = 1; level < static_cast<int>(Panel().entries.size()); ++level)
        EXPECT_FALSE(Entry(level).ActiveSelf()) << level;
}

// With level 5 reached the shop sells 0-2 for money and 3-4 for premium; 5 is locked, 6 is next.
TEST_F(QuickBuyPanel, TheListShowsReachedLevelsThatSellEachWithItsOwnPrice) {
    ReachLevels(5);
    // A stored price that differs from level 0's shows that each entry looks up its own price.
    StorePrice(1, 250, 0);
    OpenBoard();
    Panel().TogglePanel();
    // Premium entries cost twice their level, so 3 shows 6 and 4 shows 8.
    const struct {
        int level;
        bool shown;
        std::string cost;
    } cases[] = {
        {0, true, Number(100, 0).ToString()},
        {1, true, Number(250, 0).ToString()},
        {3, true, "6"},
        {4, true, "8"},
        {5, false, ""},
        {6, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Entry(c.level).ActiveSelf(), c.shown) << c.level;
        // Hidden entries are checked only for being hidden; their cost text is not compared.
        if (c.shown) {
            EXPECT_EQ(EntryCost(c.level), c.cost) << c.level;
        }
    }
    EXPECT_EQ(Entry(3).Find(game::SelectUnit::EntryCurrencyName)->GetComponent<engine::Image>()->sprite,
              shop->premiumIcon);
}

TEST_F(QuickBuyPanel, ChoosingAnEntrySelectsItClosesTheListAndSurvivesARestart) {
    ReachLevels(5);
    OpenBoard();
    Panel().openButton->onClick.Invoke();
    Step();
    Entry(2).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(Panel().listShown);
    EXPECT_FALSE(Panel().closeButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Panel().panelAnimation->IsTriggerSet(game::SelectUnit::HideTrigger));
    EXPECT_TRUE(Highlighted(2));
    EXPECT_FALSE(Highlighted(0));
    // The default of -1 is not a level, so a key that was never written cannot pass for a choice.
    EXPECT_EQ(StoredInt(game::keys::NumberAddUnit, -1), 2);

    // Loading the scene again builds a new panel while the store stays, so the 2 expected below
    // can only have come from the saved key.
    engine.LoadSceneNow("board");
    Step();
    EXPECT_EQ(Panel().selectedLevel, 2);
    EXPECT_TRUE(Highlighted(2));
    EXPECT_FALSE(Panel().listShown);
    EXPECT_EQ(PriceText(), game::ShopItem::CurrentPrice(2).ToString());
}

TEST_F(QuickBuyPanel, TheCloseButtonClosesTheListAndKeepsTheSelection) {
    ReachLevels(5);
    // Level 1 rather than 0, because 0 is also the fallback and would hide a lost selection.
    StoreInt(game::keys::NumberAddUnit, 1);
    OpenBoard();
    Panel().openButton->onClick.Invoke();
    Panel().closeButton->onClick.Invoke();
    EXPECT_FALSE(Panel().listShown);
    EXPECT_EQ(Panel().selectedLevel, 1);
    EXPECT_EQ(StoredInt(game::keys::NumberAddUnit, -1), 1);
}

TEST_F(QuickBuyPanel, AStoredLevelTheTableLacksFallsBackToLevelZero) {
    StoreInt(game::keys::NumberAddUnit, 99);
    OpenBoard();
    EXPECT_EQ(Panel().selectedLevel, 0);
    EXPECT_EQ(PriceText(), Number(100, 0).ToString());
}

// Pays the discounted price, stores the undiscounted one raised by 17 per cent and puts the unit on
// the board at once, without a box.
TEST_F(QuickBuyPanel, AMoneyPurchaseWithADiscountPaysLessAndRaisesTheStoredPrice) {
    // With a tenth off, the price of 200 costs 180, which leaves 820 of 1000. The stored price
    // becomes 200 * 1.17 = 234, and the panel then shows 234 less a tenth, 210.6.
    StorePrice(0, 200, 0);
    engine.Store().SetFloat(game::keys::Discont, 0.1f);
    OpenBoard();
    CountPurchases();
    SetMoney(1000);
    Buy();
    EXPECT_NEAR(Coins().GetMoney().mainPart, 820, 1e-3);
    EXPECT_FLOAT_EQ(engine.Store().GetFloat(game::keys::CostShopItemMain + std::string("0"), 0), 234);
    // The power part must be written along with the main part; -1 would mean the key is missing.
    EXPECT_EQ(StoredInt(game::keys::CostShopItemPower + std::string("0"), -1), 0);
    const std::string shown = game::ShopItem::Discounted(Number(234, 0)).ToString();
    EXPECT_EQ(PriceText(), shown);
    EXPECT_EQ(Slot(0).level, 0);
    EXPECT_FALSE(Slot(0).isBox);
    EXPECT_EQ(BoughtEvents(), 1);
    // The shop row reads its price again here, so the panel and the shop window must agree on the
    // next price.
    shop->RefreshItems();
    EXPECT_EQ(game::ShopItem::Discounted(Row(0).price).ToString(), shown);
}

TEST_F(QuickBuyPanel, TheMoneyGateFollowsTheDiscountedPrice) {
    StorePrice(0, 200, 0);
    engine.Store().SetFloat(game::keys::Discont, 0.1f);
    OpenBoard();
    // The discounted price is 180: 179 is one short, exactly 180 is enough, and 199 is enough
    // although it is below the undiscounted 200.
    const struct {
        double money;
        bool usable;
    } cases[] = {{179, false}, {180, true}, {199, true}, {200, true}};
    for (const auto& c : cases) {
        SetMoney(c.money);
        EXPECT_EQ(BuyUsable(), c.usable) << c.money;
    }
    // The last case left a balance of 200, so paying 180 leaves 20.
    Buy();
    EXPECT_NEAR(Coins().GetMoney().mainPart, 20, 1e-3);
    EXPECT_EQ(Slot(0).level, 0);
}

TEST_F(QuickBuyPanel, APremiumRowCostsTwicePerLevelAndIsGatedByTheBalance) {
    ReachLevels(5);
    StoreInt(game::keys::NumberAddUnit, 4);
    OpenBoard();
    // Stops the test if the row is not premium, as the prices below would then mean nothing.
    ASSERT_EQ(Row(4).GetState(), ShopItemState::Premium);
    EXPECT_EQ(PriceText(), "8");
    EXPECT_EQ(Panel().priceIcon->sprite, shop->premiumIcon);
    // Level 4 costs 8, so 7 is one short and 8 is just enough.
    SetPremium(7);
    EXPECT_FALSE(BuyUsable());
    SetPremium(8);
    EXPECT_TRUE(BuyUsable());
    CountPurchases();
    Buy();
    EXPECT_EQ(Donate().GetPremium(), 0);
    EXPECT_EQ(Slot(0).level, 4);
    EXPECT_EQ(BoughtEvents(), 1);
    EXPECT_FALSE(BuyUsable());
}

// Two taps in one frame both reach the purchase before the gate runs again: the balance covers one.
struct DoubleTapCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    int level;
};
class QuickBuyDoubleTap : public QuickBuyPanel, public ::testing::WithParamInterface<DoubleTapCase> {};

TEST_P(QuickBuyDoubleTap, TwoTapsInOneFrameBuyOnceWhenTheBalanceCoversOne) {
    ReachLevels(5);
    StoreInt(game::keys::NumberAddUnit, GetParam().level);
    OpenBoard();
    const bool premium = Row(GetParam().level).GetState() == ShopItemState::Premium;
    const Number price = Row(GetParam().level).price;
    // One and a half prices pay for one unit but not for two.
    const Number money = price * 1.5;
    Coins().GetMoney() = money;
    // Level 4 gets 8 + 1 = 9, enough for one unit with 1 left over. Both balances are set in both
    // cases, so a purchase that touches the wrong currency shows up.
    SetPremium(game::ShopItem::PremiumCost(GetParam().level) + 1);
    // This check steps a frame; no step may come between the two clicks below, or the gate would
    // run again.
    ASSERT_TRUE(BuyUsable());
    CountPurchases();
    Buy();
    Buy();
    EXPECT_EQ(BoughtEvents(), 1);
    EXPECT_EQ(Slot(0).level, GetParam().level);
    EXPECT_EQ(Slot(1).level, game::ItemController::NoUnit);
    EXPECT_EQ(Donate().GetPremium(), premium ? 1 : game::ShopItem::PremiumCost(GetParam().level) + 1);
    EXPECT_EQ(Coins().GetMoney(), premium ? money : money - price);
    // Only the premium purchase writes this key. A money purchase leaves it absent, which reads as
    // -1.
    EXPECT_EQ(StoredInt(game::keys::PlayerDonate, -1), premium ? 1 : -1);
}
INSTANTIATE_TEST_SUITE_P(Table, QuickBuyDoubleTap,
                         ::testing::Values(DoubleTapCase{"Money", 0}, DoubleTapCase{"Premium", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickBuyPanel, AFullBoardGivesTheToastAndTakesNothing) {
    OpenBoard();
    FillBoard();
    CountPurchases();
    SetMoney(1000);
    Buy();
    EXPECT_EQ(Toast(), game::LocalizationBase::GetText(game::texts::ThereAreNoPlaces));
    // Without this, a missing translation could make both sides of the comparison above equally
    // empty.
    EXPECT_FALSE(Toast().empty());
    EXPECT_NEAR(Coins().GetMoney().mainPart, 1000, 1e-9);
    // The price is raised only by a completed purchase, so no stored price may appear.
    EXPECT_FALSE(engine.Store().HasKey(game::keys::CostShopItemMain + std::string("0")));
    EXPECT_EQ(BoughtEvents(), 0);
}

// A level reached later turns the selected premium row into a money row: the gate and the purchase
// follow the new state at once.
TEST_F(QuickBuyPanel, ARowThatChangesStateWhileSelectedSellsByItsNewState) {
    ReachLevels(5);
    StoreInt(game::keys::NumberAddUnit, 3);
    OpenBoard();
    ASSERT_EQ(Row(3).GetState(), ShopItemState::Premium);
    // With no premium left, a purchase that still followed the old state could not go through.
    SetPremium(0);
    ReachLevels(8);
    shop->RefreshItems();
    ASSERT_EQ(Row(3).GetState(), ShopItemState::Money);
    const Number base = game::ShopItem::CurrentPrice(3);
    SetMoney(0);
    EXPECT_FALSE(BuyUsable());
    // Exactly the price and no discount, so the purchase must leave nothing.
    Coins().GetMoney() = base;
    EXPECT_TRUE(BuyUsable());
    Buy();
    EXPECT_EQ(Donate().GetPremium(), 0);
    EXPECT_NEAR(Coins().GetMoney().mainPart, 0, 1e-6);
    EXPECT_EQ(Slot(0).level, 3);
    EXPECT_EQ(PriceText(), game::ShopItem::CurrentPrice(3).ToString());
}

TEST_F(QuickBuyPanel, ADeliveryOntoAFullBoardPlacesNothingButStillCounts) {
    OpenBoard();
    FillBoard();
    CountPurchases();
    // Calls the delivery directly, past the free-slot check that stops a click on a full board.
    Panel().DeliverSelected();
    EXPECT_EQ(BoughtEvents(), 1);
    for (size_t i = 0; i < SlotCount; ++i) EXPECT_EQ(Slot(i).level, 0);
}

TEST_F(QuickBuyPanel, AnAdvertRowWithoutALoadedAdvertKeepsTheButtonUnusable) {
    ReachLevels(8);
    StoreInt(game::keys::NumberAddUnit, 5);
    OpenBoard();
    ASSERT_EQ(Row(5).GetState(), ShopItemState::FreeByAdvert);
    EXPECT_EQ(PriceText(), game::LocalizationBase::GetText(game::texts::Free));
    EXPECT_EQ(Panel().priceIcon->sprite, shop->advertIcon);
    // The expected value is asked from the advert service, so the check holds whether or not an
    // advert is loaded.
    EXPECT_EQ(BuyUsable(), game::AdsManager::IsRewardedReady());
}

}  // namespace
