/*
 * Builds a small shop scene in code, with thirty units, thirty rows and the managers the shop
 * needs, and checks how rows, prices, buttons and tabs are drawn. Open writes the progress keys,
 * loads the scene, steps one frame and refreshes the rows. Tests that need a discount or a stored
 * price write it before Open. Balances are written straight into the managers afterwards, so such
 * tests call RefreshBuyButtons themselves.
 */
#include "shop/ShopController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorsKit.h"
#include "core/LevelManager.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/animation/Animator.h"
#include "services/Notifications.h"
#include "shop/DonateManager.h"
#include "tests/TestNames.h"
#include "tests/engine/EngineFixture.h"
#include "track/CoinManager.h"
#include "track/PanzerSkins.h"

namespace {
using game::ShopItem;
using game::ShopItemState;

// The save manager in the scene gets this prefix, so each key a test writes straight to the store
// must carry it or the game will not find it.
constexpr const char* Prefix = "T.";
// Sets both the number of units and the number of rows, so the layout strings below are thirty
// characters long.
constexpr int Levels = 30;
// The colours all differ, so comparing a button's colour tells which state was drawn.
constexpr engine::Color MoneyColor{0.1f, 0.9f, 0.1f, 1};
constexpr engine::Color AdColor{0.9f, 0.5f, 0.1f, 1};
constexpr engine::Color PremiumColor{0.6f, 0.1f, 0.9f, 1};
constexpr engine::Color LockedColor{0.5f, 0.5f, 0.6f, 1};
constexpr engine::Color DisabledColor{0.3f, 0.3f, 0.3f, 1};
constexpr engine::Color TabOpenColor{0.2f, 0.6f, 1, 1};

// A row object with the children the shop looks up by name.
ShopItem* MakeRow(engine::GameObject* parent, int level) {
    engine::GameObject* row = parent->CreateChild("Row" + std::to_string(level));
    row->CreateChild(ShopItem::IconName)->AddComponent<engine::Image>();
    row->CreateChild(ShopItem::SpecBackgroundName)->CreateChild("Level")->AddComponent<engine::Text>();
    engine::GameObject* button = row->CreateChild(ShopItem::BuyButtonName);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    button->CreateChild(ShopItem::CostTextName)->AddComponent<engine::Text>();
    button->CreateChild(ShopItem::CurrencyIconName)->AddComponent<engine::Image>();
    button->CreateChild(ShopItem::LockIconName);
    for (const char* bar : {"TextSpeed", "TextProfit"})
        row->CreateChild(bar)
            ->CreateChild("BarBackground")
            ->CreateChild("Bar")
            ->AddComponent<engine::Image>();
    row->CreateChild(ShopItem::DiscountBadgeName)
        ->CreateChild(ShopItem::DiscountTextName)
        ->AddComponent<engine::Text>();
    // Added after the children, so they are already there when the component looks them up.
    return row->AddComponent<ShopItem>();
}

class ShopScene : public enginetest::EngineFixture {
protected:
    // Seeds the progress and opens the shop. Each level from 1 to highestLevel gets a key; with 0
    // none is written, which stands for a new game.
    void Open(int highestLevel, int playerLevel = 1) {
        // The stored value is 0, yet these levels count as reached: the key's presence matters,
        // not its value.
        for (int i = 1; i <= highestLevel; ++i)
            Store().SetInt(Prefix + std::string(game::keys::OpenPanzer) + std::to_string(i), 0);
        Store().SetInt(Prefix + std::string(game::keys::CurrentLevel), playerLevel);
        Load([this](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<game::SaveManager>()->keyPrefix = Prefix;
            s.CreateObject("Texts")->AddComponent<game::LocalizationBase>()->entries = {
                {game::texts::WillOpenAtLevel, "Откроется на уровне", "Unlocks at level"}};
            auto* skins = s.CreateObject("PanzerSkins")->AddComponent<game::PanzerSkins>();
            for (int i = 0; i < Levels; ++i) {
                game::panzerSpecifications unit;
                // The power part equals the level, so no two units share a price: row 0 costs 100
                // with power 0, row 1 costs 100 with power 1.
                unit.costPanzer = game::Number(100, i);
                skins->specifications.push_back(unit);
            }
            auto* colors = s.CreateObject("ColorsKit")->AddComponent<game::ColorsKit>();
            colors->moneyButtonColor = MoneyColor;
            colors->adButtonColor = AdColor;
            colors->premiumButtonColor = PremiumColor;
            colors->lockedButtonColor = LockedColor;
            colors->disabledButtonColor = DisabledColor;
            colors->tabOpenColor = TabOpenColor;
            engine::GameObject* toast = s.CreateObject("Toast");
            toast->CreateChild(game::Notifications::TextChildName)->AddComponent<engine::Text>();
            s.CreateObject("Notifications")->AddComponent<game::Notifications>()->messagePanel =
                toast->AddComponent<engine::Animator>();
            engine::GameObject* root = s.CreateObject("Shop");
            shop = root->AddComponent<game::ShopController>();
            engine::GameObject* tab = root->CreateChild("ImprovementsTab");
            tab->AddComponent<engine::Image>();
            shop->improvementsTabButton = tab->AddComponent<engine::Button>();
            tab->CreateChild(game::ShopController::TabTextName);
            tab->CreateChild(game::ShopController::TabLockName);
            shop->unitsPanel = root->CreateChild("Units");
            shop->improvementsPanel = root->CreateChild("Improvements");
            // Rows are added in level order, so an index into items is also a level. Row() relies
            // on this.
            for (int i = 0; i < Levels; ++i) shop->items.push_back(MakeRow(shop->unitsPanel.Get(), i));
        });
        Step();
        // Drawn again after the first frame, so tests read rows made from the finished scene.
        shop->RefreshItems();
    }
    // One letter per row: Money, Advert, Premium, Locked, Next; '-' for a hidden row.
    std::string Layout() const {
        // Indexed by the number of the state, so the letters must stay in the order of the enum's
        // values.
        static constexpr const char* Letters = "MAPLN";
        std::string out;
        for (const auto& item : shop->items)
            out += item->GetGameObject().ActiveSelf() ? Letters[static_cast<int>(item->GetState())] : '-';
        return out;
    }
    // The level is not checked here and must be from 0 to Levels - 1.
    ShopItem& Row(int level) { return *shop->items[level]; }
    static engine::Color ButtonColor(ShopItem& row) {
        return row.buyButton->GetComponent<engine::Image>()->color;
    }
    engine::GameObject* Badge(int level) {
        return Row(level).GetGameObject().Find(ShopItem::DiscountBadgeName);
    }
    std::string Toast() {
        return engine.FindObject("Toast")
            ->Find(game::Notifications::TextChildName)
            ->GetComponent<engine::Text>()
            ->text;
    }

    // Not owned: it points into the scene loaded by Open and is null until then.
    game::ShopController* shop = nullptr;
};

struct LayoutCase {
    int highest;
    // One letter per row as made by Layout, starting with level 0.
    const char* rows;
};

class ShopLayout : public ShopScene, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ShopLayout, RowStatesFollowTheHighestLevelEverMade) {
    Open(GetParam().highest);
    EXPECT_EQ(Layout(), GetParam().rows);
}

// With 5 reached, rows 0-2 sell for money, 3-4 for premium, 5 is locked, 6 is next and the rest
// are hidden. From 8 on an advert row appears, and from 12 on a money row stands between it and
// the premium rows. With 29 reached the table is at its end, so there is no next row.
INSTANTIATE_TEST_SUITE_P(Table, ShopLayout,
                         ::testing::Values(LayoutCase{0, "MN----------------------------"},
                                           LayoutCase{1, "MLN---------------------------"},
                                           LayoutCase{2, "MPLN--------------------------"},
                                           LayoutCase{3, "MPPLN-------------------------"},
                                           LayoutCase{5, "MMMPPLN-----------------------"},
                                           LayoutCase{8, "MMMMMAPPLN--------------------"},
                                           LayoutCase{10, "MMMMMMAPPLLN------------------"},
                                           LayoutCase{11, "MMMMMMMAPPLLN-----------------"},
                                           LayoutCase{12, "MMMMMMMAMPPLLN----------------"},
                                           LayoutCase{20, "MMMMMMMMMMMMMMAMPPLLLN--------"},
                                           LayoutCase{29, "MMMMMMMMMMMMMMMMMMMMMMMAMPPLLL"}),
                         [](const auto& info) { return "Highest_" + testnames::Number(info.param.highest); });

TEST_F(ShopScene, TheHighestLevelIsNotResetWhenNoLevelKeyIsFound) {
    Open(5);
    // The keys go after the shop has already counted them. The refresh finds none and must keep
    // the 5 it has, or the rows would fall back to those of a new game.
    for (int i = 1; i <= 5; ++i)
        Store().DeleteKey(Prefix + std::string(game::keys::OpenPanzer) + std::to_string(i));
    shop->RefreshItems();
    EXPECT_EQ(shop->highestOpenedLevel, 5);
    EXPECT_EQ(Layout(), "MMMPPLN-----------------------");
}

TEST_F(ShopScene, RowsShowPricesLessTheDiscountAndTheirBadges) {
    // Written before Open so that the first drawing already uses it.
    Store().SetFloat(Prefix + std::string(game::keys::Discont), 0.15f);
    Open(5);
    // 100 less 15 per cent is 85. The row's price field keeps the full 100, and only the label is
    // reduced.
    EXPECT_EQ(Row(0).costText->text, "85");
    EXPECT_EQ(Row(0).price, game::Number(100, 0));
    // The discount does not touch premium prices: level 4 still costs 2 * 4 = 8.
    EXPECT_EQ(Row(4).costText->text, "8");
    EXPECT_EQ(Row(0).currencyIcon->sprite, shop->moneyIcon);
    ASSERT_TRUE(Badge(0)->ActiveSelf());
    EXPECT_EQ(Badge(0)->Find(ShopItem::DiscountTextName)->GetComponent<engine::Text>()->text, "15%");
    EXPECT_FALSE(Row(5).currencyIcon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Row(5).lockIcon->ActiveSelf());
    EXPECT_EQ(ButtonColor(Row(5)), LockedColor);
    EXPECT_FALSE(Row(5).buyButton->IsInteractable());
}

TEST_F(ShopScene, AStoredPriceWinsOverTheTableAndNoDiscountHidesTheBadges) {
    // The table gives row 1 a price of 100 with power 1. The stored price differs in both parts,
    // so a mix of the two would be noticed.
    Store().SetFloat(Prefix + std::string(game::keys::CostShopItemMain) + "1", 117);
    Store().SetInt(Prefix + std::string(game::keys::CostShopItemPower) + "1", 2);
    Open(6);
    EXPECT_EQ(Row(1).price, game::Number(117, 2));
    EXPECT_EQ(Row(1).costText->text, game::Number(117, 2).ToString());
    EXPECT_FALSE(Badge(1)->ActiveSelf());
}

TEST_F(ShopScene, BuyButtonsFollowTheBalancesOfRowsBelowTheHighest) {
    Store().SetFloat(Prefix + std::string(game::keys::Discont), 0.1f);
    Open(3);
    // Row 0 costs 90 after the discount, exactly the balance. Row 1 costs 2 premium and is covered
    // by the 3 held, while row 2 costs 4 and is not.
    game::CoinManager::Instance()->money = game::Number(90, 0);
    game::DonateManager::Instance()->premium = 3;
    shop->RefreshBuyButtons();
    EXPECT_TRUE(Row(0).buyButton->IsInteractable());
    EXPECT_EQ(ButtonColor(Row(0)), MoneyColor);
    EXPECT_TRUE(Row(1).buyButton->IsInteractable());
    EXPECT_EQ(ButtonColor(Row(1)), PremiumColor);
    EXPECT_FALSE(Row(2).buyButton->IsInteractable());
    EXPECT_EQ(ButtonColor(Row(2)), DisabledColor);

    // One below the discounted price closes the button, though nothing else has changed.
    game::CoinManager::Instance()->money = game::Number(89, 0);
    shop->RefreshBuyButtons();
    EXPECT_FALSE(Row(0).buyButton->IsInteractable());
    EXPECT_EQ(ButtonColor(Row(0)), DisabledColor);
}

TEST_F(ShopScene, TheOnlyRowOfANewGameKeepsItsButtonFlag) {
    Open(0);
    // Row 0 is itself the highest level here, so the refresh leaves its button alone and it stays
    // usable without any money.
    game::CoinManager::Instance()->money = game::Number(0, 0);
    shop->RefreshBuyButtons();
    EXPECT_TRUE(Row(0).buyButton->IsInteractable());
    EXPECT_EQ(ButtonColor(Row(0)), MoneyColor);
    // The next unit is drawn in black, as a silhouette, and the reached one in its own colours.
    EXPECT_EQ(Row(1).icon->color, engine::Color::Black());
    EXPECT_EQ(Row(0).icon->color, engine::Color::White());
}

// A row whose picture is missing still binds its buy button once, however often it is redrawn.
TEST_F(ShopScene, ARowWithoutItsPictureListensToItsButtonOnce) {
    Open(3);
    ShopItem& row = Row(1);
    engine.Destroy(row.GetGameObject().Find(ShopItem::IconName));
    // Lets the removal take effect before the row is redrawn.
    Step();
    for (int i = 0; i < 3; ++i) shop->RefreshItems();
    // A second listener would make one click buy twice.
    EXPECT_EQ(row.buyButton->onClick.ListenerCount(), 1u);
}

TEST_F(ShopScene, AdvertRowsAreUsableOnlyWithAnAdvertReady) {
    Open(8);
    shop->RefreshBuyButtons();
    EXPECT_EQ(Row(5).GetState(), ShopItemState::FreeByAdvert);
    EXPECT_FALSE(Row(5).buyButton->IsInteractable());
    EXPECT_EQ(ButtonColor(Row(5)), DisabledColor);
}

TEST_F(ShopScene, RedrawnBarsLookTheSameEveryTimeAndStayNearTheirLevel) {
    Open(5);
    // The bars are compared exactly after the refresh, because a redraw must repeat the same
    // lengths and not pick new ones.
    const float speed = Row(3).speedBar->FillAmount();
    const float profit = Row(3).profitBar->FillAmount();
    shop->RefreshItems();
    EXPECT_EQ(Row(3).speedBar->FillAmount(), speed);
    EXPECT_EQ(Row(3).profitBar->FillAmount(), profit);
    // Level 3 of 30 gives 0.1, and a bar may lie up to one level away, so roughly from 0.067 to
    // 0.133.
    EXPECT_NEAR(speed, 3.0f / Levels, 1.0f / Levels);
    EXPECT_NEAR(profit, 3.0f / Levels, 1.0f / Levels);
}

TEST_F(ShopScene, TheImprovementsTabOpensAboveLevelThree) {
    // Player level 3 is the last one at which the tab stays shut.
    Open(3, 3);
    shop->OnScreenEnabled();
    engine::GameObject& tab = shop->improvementsTabButton->GetGameObject();
    EXPECT_EQ(tab.GetComponent<engine::Image>()->color, LockedColor);
    EXPECT_FALSE(tab.Find(game::ShopController::TabTextName)->ActiveSelf());
    EXPECT_TRUE(tab.Find(game::ShopController::TabLockName)->ActiveSelf());
    // The refused click must answer with a message and leave both panels as they were.
    shop->OpenImprovementsTab();
    EXPECT_EQ(Toast(), game::LocalizationBase::GetText(game::texts::WillOpenAtLevel) + " 4");
    // Makes sure the translated text was found and the message is more than the bare number.
    EXPECT_NE(Toast(), " 4");
    EXPECT_TRUE(shop->unitsPanel->ActiveSelf());
    EXPECT_FALSE(shop->improvementsPanel->ActiveSelf());

    game::LevelManager::Instance()->level = 4;
    // Setting the field tells nobody, so the event is raised by hand. The tab must repaint from it
    // without the screen being enabled again.
    game::LevelManager::Instance()->GetLevelUpEvent().Invoke();
    EXPECT_EQ(tab.GetComponent<engine::Image>()->color, TabOpenColor);
    EXPECT_TRUE(tab.Find(game::ShopController::TabTextName)->ActiveSelf());
    EXPECT_FALSE(tab.Find(game::ShopController::TabLockName)->ActiveSelf());
    shop->OpenImprovementsTab();
    EXPECT_FALSE(shop->unitsPanel->ActiveSelf());
    EXPECT_TRUE(shop->improvementsPanel->ActiveSelf());
    shop->OpenUnitsTab();
    EXPECT_TRUE(shop->unitsPanel->ActiveSelf());
}

}  // namespace
