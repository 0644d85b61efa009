/*
 * Plays the shop inside the full game scene: it seeds saved progress, opens the window, taps rows
 * and tabs, and compares balances, stored keys, labels and boxes. Seed must come before OpenShop,
 * because the game reads its progress while loading. Money and premium are set after it, on the
 * managers of the loaded scene. Unlike a quick buy, a purchase here arrives as a box, which may
 * lie on the board or wait in a queue.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "boosters/BoosterController.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/TextKeys.h"
#include "engine/ui/VerticalScroll.h"
#include "scenes/GameData.h"
#include "shop/DonateManager.h"
#include "shop/ShopItem.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"
#include "track/StartController.h"

namespace {
using game::Number;

// The real game scene with the shop window opened from the quick-buy strip.
class ShopSceneTest : public scenetest::GameFixture {
protected:
    // Tests reach the store directly, so they must add the prefix under which the game scene
    // saves.
    static std::string Key(const std::string& key) { return std::string("Brastelmoor.") + key; }
    static std::string Key(const char* base, int level) { return Key(base + std::to_string(level)); }

    // Writes a key for each level from 0 up to and including highestUnit.
    void Seed(int playerLevel, int highestUnit) {
        Store().SetInt(Key(game::keys::CurrentLevel), playerLevel);
        for (int i = 0; i <= highestUnit; ++i) Store().SetInt(Key(game::keys::OpenPanzer, i), 1);
    }
    // Loads the game anew on each call, so a second call in one test acts as a restart. A failed
    // ASSERT leaves only this helper, and the test itself goes on.
    void OpenShop() {
        OpenGame();
        Tap("OpenShop", TransitionFrames);
        ASSERT_NE(Find("ShopWindow"), nullptr);
    }
    // Needs the window to be open, as the result of the first Find is used unchecked.
    engine::GameObject* Row(int level) {
        return Find("ShopWindow")->Find("UnitsPanel/Content/Row" + std::to_string(level));
    }
    void Buy(int level) { TapObject(Row(level)->Find(game::ShopItem::BuyButtonName)); }
    std::string Cost(int level) {
        return Row(level)->Find("ButtonBuy/CostText")->GetComponent<engine::Text>()->text;
    }
    // Boxes of a level bought in the shop: closed on the board or waiting for room.
    static int ShopBoxes(int level) {
        auto* grid = game::GridController::Instance();
        int count = 0;
        for (const auto& slot : grid->slots)
            if (slot && slot->isBox && slot->boxContentLevel == level) ++count;
        for (const auto& box : grid->boxQueue)
            if (box->spec == level && box->boxIcon == grid->shopBoxSprite) ++count;
        return count;
    }
    // Returns a reference, so tests can assign a balance through it.
    static Number& Money() { return game::CoinManager::Instance()->GetMoney(); }
    // Fills the slots with open level 0 units rather than boxes, so ShopBoxes still counts none.
    static void FillBoard() {
        auto* grid = game::GridController::Instance();
        while (grid->HasFreeSlot()) grid->PutUnitInFreeSlot(0);
    }
    std::string IncomeFigure() { return game::StartController::Instance()->incomeText->text; }
    std::string Toast() {
        engine::GameObject* panel = Find("MessagePanel");
        return panel ? panel->Find("Text")->GetComponent<engine::Text>()->text : "";
    }
};

TEST_F(ShopSceneTest, BuyingForMoneyPaysRaisesTheStoredPriceAndSendsAShopBox) {
    Seed(2, 0);
    OpenShop();
    Money() = Number(1000, 0);
    Buy(0);
    EXPECT_EQ(Money(), Number(900, 0));
    // The price rises by 17 per cent with each purchase: 100 becomes 117, then 117 * 1.17 =
    // 136.89. The second purchase costs the raised price, so 900 - 117 = 783.
    EXPECT_FLOAT_EQ(Store().GetFloat(Key(game::keys::CostShopItemMain, 0), 0), 117);
    EXPECT_EQ(Store().GetInt(Key(game::keys::CostShopItemPower, 0), -1), 0);
    EXPECT_EQ(Cost(0), Number(117, 0).ToString());
    EXPECT_EQ(ShopBoxes(0), 1);

    Buy(0);
    EXPECT_NEAR(Money().mainPart, 783, 1e-3);
    EXPECT_EQ(Money().powerPart, 0);
    EXPECT_NEAR(Store().GetFloat(Key(game::keys::CostShopItemMain, 0), 0), 136.89, 1e-3);
    EXPECT_EQ(ShopBoxes(0), 2);
}

TEST_F(ShopSceneTest, TheRaisedPriceSurvivesARestart) {
    Seed(2, 0);
    OpenShop();
    Money() = Number(1000, 0);
    Buy(0);
    // Opens the game again from the store, so the label can show 117 only if the raised price was
    // saved.
    OpenShop();
    EXPECT_EQ(Cost(0), Number(117, 0).ToString());
}

TEST_F(ShopSceneTest, ShortMoneyOrPremiumBuysNothingEvenWhenTheClickGetsThrough) {
    Seed(2, 3);
    OpenShop();
    Money() = Number(99, 0);
    game::DonateManager::Instance()->premium = 3;
    // Calls the handler directly, past the button's own gate, to show that the purchase checks the
    // balance too. Money is 1 short of 100, and row 2 costs 4 premium against the 3 held.
    Row(0)->GetComponent<game::ShopItem>()->OnBuyClicked();
    Row(2)->GetComponent<game::ShopItem>()->OnBuyClicked();
    EXPECT_EQ(Money(), Number(99, 0));
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), 3);
    EXPECT_EQ(ShopBoxes(0) + ShopBoxes(2), 0);
    EXPECT_FALSE(Store().HasKey(Key(game::keys::CostShopItemMain, 0)));
}

TEST_F(ShopSceneTest, APremiumRowCostsTwicePerLevel) {
    Seed(2, 3);
    OpenShop();
    game::DonateManager::Instance()->premium = 10;
    // Writing the field raises no event, so it is raised here for the shop to update its buttons
    // before the tap.
    game::DonateManager::Instance()->premiumChanged.Invoke();
    EXPECT_EQ(Cost(2), "4");
    Buy(2);
    EXPECT_EQ(game::DonateManager::Instance()->GetPremium(), 6);
    EXPECT_EQ(ShopBoxes(2), 1);
}

TEST_F(ShopSceneTest, AFullBoardAnswersWithAToastAndTakesNoMoney) {
    Seed(2, 0);
    OpenShop();
    // Done before the purchase, so the box has no slot to go to and the tap must be refused before
    // any payment.
    FillBoard();
    Money() = Number(1000, 0);
    Buy(0);
    EXPECT_EQ(Money(), Number(1000, 0));
    EXPECT_EQ(Toast(), game::LocalizationBase::GetText(game::texts::ThereAreNoPlaces));
    EXPECT_EQ(ShopBoxes(0), 0);
}

TEST_F(ShopSceneTest, UpgradesRaiseTheIncomeBonusAndCutEveryPrice) {
    Seed(4, 2);
    OpenShop();
    // Far more than the first step of either upgrade costs, so price plays no part in this test.
    Money() = Number(1, 9);
    Tap("ImprovementsTab");
    ASSERT_NE(Find("ImprovementsPanel"), nullptr);
    TapObject(Find("ImprovementsPanel")->Find("Income/Buy"));
    // The first income step adds 10 per cent, stored as 0.1, and the step count goes to 1. The
    // running booster must take the new value as well, not just the store.
    EXPECT_FLOAT_EQ(Store().GetFloat(Key(game::keys::CoinBoosterEndlessScale), 0), 0.1f);
    EXPECT_EQ(Store().GetInt(Key(game::keys::LevelIncrease), 0), 1);
    EXPECT_FLOAT_EQ(game::BoosterController::Instance()->endlessCoinBoost.multiplier, 0.1f);

    TapObject(Find("ImprovementsPanel")->Find("Discount/Buy"));
    EXPECT_FLOAT_EQ(Store().GetFloat(Key(game::keys::Discont), 0), 0.05f);
    Tap("UnitsTab");
    // The factor is worked out in float and only then widened, so that its rounding carries into
    // the expected text. The result is about 95.
    EXPECT_EQ(Cost(0), (Number(100, 0) * static_cast<double>(1.0f - 0.05f)).ToString());
    EXPECT_TRUE(Row(0)->Find(game::ShopItem::DiscountBadgeName)->ActiveSelf());
}

// The track's income per second is a figure on screen: buying an income step moves it at once, not
// at the next lap or boost.
TEST_F(ShopSceneTest, AnIncomeStepRedrawsTheTracksIncomeFigureAtOnce) {
    Seed(4, 2);
    // These two keys put a level 2 unit into slot 0 and mark it as being on the track, so there is
    // an income to show.
    Store().SetInt(Key(std::string(game::keys::ItemControllerNumSpec) + "0"), 2);
    Store().SetInt(Key(std::string(game::keys::ItemControllerField) + "0"), 1);
    OpenShop();
    auto* track = game::StartController::Instance();
    ASSERT_EQ(track->GetUnitsOnTrack(), 1);
    const std::string before = IncomeFigure();
    EXPECT_EQ(before, track->totalIncome.ToString() + game::StartController::IncomeSuffix);
    Money() = Number(1, 9);
    Tap("ImprovementsTab");
    TapObject(Find("ImprovementsPanel")->Find("Income/Buy"));
    // totalIncome stays without the bonus; the figure on screen is that sum times 1.1.
    EXPECT_EQ(IncomeFigure(), (track->totalIncome * static_cast<double>(1.0f + 0.1f)).ToString() +
                                  game::StartController::IncomeSuffix);
    EXPECT_NE(IncomeFigure(), before);
}

// On the desktop the list follows the mouse wheel and the touchpad over it, as far as its last shown
// row, which then sits wholly inside the list's box.
TEST_F(ShopSceneTest, TheWheelScrollsTheRowsDownToTheLastShownOne) {
    // With level 12 reached, row 13 is the next one and the last shown, which makes the list
    // longer than its box.
    Seed(4, 12);
    OpenShop();
    engine::GameObject* list = Find("ShopWindow")->Find("UnitsPanel");
    auto* scroll = list->GetComponent<engine::VerticalScroll>();
    // Scrolls with the pointer at the centre of the list, so the list receives it. Negative
    // notches move down and make the offset grow.
    auto wheel = [&](float notches) {
        engine.GetInput().Scroll(Centre(*list), {0, notches});
        Step();
    };
    wheel(-2);
    EXPECT_FLOAT_EQ(scroll->Offset(), 2 * engine::VerticalScroll::DefaultPixelsPerNotch);
    // Half a notch back from two leaves one and a half, so fractions from a touchpad are not
    // rounded away.
    wheel(0.5f);
    EXPECT_FLOAT_EQ(scroll->Offset(), 1.5f * engine::VerticalScroll::DefaultPixelsPerNotch);
    wheel(-100);
    // Without this check, a list that cannot scroll at all would pass the next line with both
    // values at zero.
    EXPECT_GT(scroll->Offset(), 0);
    EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
    const engine::Rect box = list->GetComponent<engine::RectTransform>()->ScreenGeometry().Bounds();
    const engine::Rect last = Row(13)->GetComponent<engine::RectTransform>()->ScreenGeometry().Bounds();
    // Half a pixel is allowed on either side for rounding in the screen geometry.
    EXPECT_GE(last.y, box.y - 0.5f);
    EXPECT_LE(last.Max().y, box.Max().y + 0.5f);
    // Scrolling far past the top must stop at zero, just as the bottom stopped at MaxOffset.
    wheel(100);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

TEST_F(ShopSceneTest, TheImprovementsTabRefusesBelowLevelFour) {
    Seed(3, 0);
    OpenShop();
    Tap("ImprovementsTab");
    // The panel cannot be found while it is closed, so a null result shows that the tab did not
    // open.
    EXPECT_EQ(Find("ImprovementsPanel"), nullptr);
    EXPECT_EQ(Toast(), game::LocalizationBase::GetText(game::texts::WillOpenAtLevel) + " 4");
}

}  // namespace
