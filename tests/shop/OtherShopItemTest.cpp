/*
 * Exercises the two upgrade ladders of OtherShopItem, income and discount, on a small scene built
 * in code. Open creates that scene and steps it once; a test then sets the balance with Pay, calls
 * a Buy method and compares the views, the money and the saved keys. Purchases and reads share one
 * key prefix, so a test can also write counters to the store before Open and see them picked up as
 * after a restart. A ladder entry pairs a percentage with its price.
 */
#include "shop/OtherShopItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ColorsKit.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineFixture.h"
#include "track/CoinManager.h"
#include "track/PanzerSkins.h"

namespace {
using game::Number;

// Open hands this to the SaveManager, and the helpers below put it before their keys. The two must
// agree, or a lookup misses what the shop has saved and returns its default of -1.
constexpr const char* Prefix = "T.";
// The two colours differ in each channel except alpha, so a check on a button's colour tells an
// affordable step from one that is too dear.
constexpr engine::Color MoneyColor{0.1f, 0.9f, 0.1f, 1};
constexpr engine::Color DisabledColor{0.3f, 0.3f, 0.3f, 1};

game::ImprovementView MakeView(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* card = parent->CreateChild(name);
    game::ImprovementView view;
    view.description = card->CreateChild("Description")->AddComponent<engine::Text>();
    view.cost = card->CreateChild("Cost")->AddComponent<engine::Text>();
    engine::GameObject* button = card->CreateChild("Buy");
    // The Image has to sit on the same object as the Button, because Color() looks it up from
    // there.
    button->AddComponent<engine::Image>();
    view.button = button->AddComponent<engine::Button>();
    return view;
}

class Upgrades : public enginetest::EngineFixture {
protected:
    void Open() {
        Load([this](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<game::SaveManager>()->keyPrefix = Prefix;
            // The word "value" is the placeholder that gives way to the percentage, at each place
            // it occurs: at a step of 30 the income text reads "30% and 30%".
            s.CreateObject("Texts")->AddComponent<game::LocalizationBase>()->entries = {
                {game::texts::IncreaseTankRevenuesByValue, "value and value", "value and value"},
                {game::texts::AllTanksValueOff, "value", "value"}};
            s.CreateObject("PanzerSkins")->AddComponent<game::PanzerSkins>()->specifications.resize(1);
            auto* colors = s.CreateObject("ColorsKit")->AddComponent<game::ColorsKit>();
            colors->moneyButtonColor = MoneyColor;
            colors->disabledButtonColor = DisabledColor;
            engine::GameObject* tab = s.CreateObject("Improvements");
            upgrades = tab->AddComponent<game::OtherShopItem>();
            upgrades->incomeView = MakeView(tab, "Income");
            upgrades->discountView = MakeView(tab, "Discount");
            // The percentages are totals for a step, not additions to the step before. Two income
            // purchases therefore store 0.2 for 20%, not 0.3 for 10% plus 20%.
            upgrades->incomeLevels = {{10, Number(100, 0)}, {20, Number(200, 0)}, {30, Number(300, 0)}};
            upgrades->discountLevels = {{10, Number(500, 0)}};
        });
        Step();
    }
    static Number& Money() { return game::CoinManager::Instance()->GetMoney(); }
    // Sets the balance to this amount; nothing is added or spent. The assignment goes straight
    // into the manager's number, so RefreshViews is called to bring the button colours in line
    // with it.
    void Pay(const Number& money) {
        Money() = money;
        upgrades->RefreshViews();
    }
    // A default of -1 marks a key that was not written, which a stored 0 could not be told from
    // otherwise.
    float Stored(const char* key) { return Store().GetFloat(Prefix + std::string(key), -1); }
    int StoredInt(const char* key) { return Store().GetInt(Prefix + std::string(key), -1); }
    engine::Color Color(const game::ImprovementView& view) {
        return view.button->GetComponent<engine::Image>()->color;
    }

    game::OtherShopItem* upgrades = nullptr;
};

TEST_F(Upgrades, EachStepStoresTheLaddersTotalAndOffersTheNext) {
    Open();
    Pay(Number(1000, 0));
    upgrades->BuyIncomeImprovement();
    upgrades->BuyIncomeImprovement();
    EXPECT_FLOAT_EQ(Stored(game::keys::CoinBoosterEndlessScale), 0.2f);
    EXPECT_EQ(StoredInt(game::keys::LevelIncrease), 2);
    // The first two steps cost 100 and 200, so 1000 leaves 700. The view has moved on to the third
    // step, 30% for 300.
    EXPECT_EQ(Money(), Number(700, 0));
    EXPECT_EQ(upgrades->incomeView.description->text, "30% and 30%");
    EXPECT_EQ(upgrades->incomeView.cost->text, Number(300, 0).ToString());
}

TEST_F(Upgrades, ACompleteLadderShowsItsLastValueHidesItsButtonAndKeepsItsPrice) {
    Open();
    Pay(Number(1000, 0));
    // The discount ladder has a single step, so one purchase completes it.
    upgrades->BuyDiscountImprovement();
    EXPECT_FLOAT_EQ(Stored(game::keys::Discont), 0.1f);
    EXPECT_EQ(upgrades->discountView.description->text, "10%");
    EXPECT_FALSE(upgrades->discountView.button->GetGameObject().ActiveSelf());
    EXPECT_EQ(upgrades->discountView.cost->text, Number(500, 0).ToString());
    // The remaining 500 would cover the price again, so an unchanged balance and counter show that
    // the complete ladder stops the purchase, not a lack of money.
    upgrades->BuyDiscountImprovement();
    EXPECT_EQ(Money(), Number(500, 0));
    EXPECT_EQ(StoredInt(game::keys::LevelOff), 1);
}

TEST_F(Upgrades, ShortMoneyGreysTheButtonButLeavesItClickableAndBuysNothing) {
    Open();
    // One short of the first price of 100. Further down, a balance of exactly 100 is enough to
    // bring the money colour back.
    Pay(Number(99, 0));
    EXPECT_EQ(Color(upgrades->incomeView), DisabledColor);
    EXPECT_TRUE(upgrades->incomeView.button->IsInteractable());
    upgrades->BuyIncomeImprovement();
    EXPECT_EQ(StoredInt(game::keys::LevelIncrease), -1);
    EXPECT_EQ(Money(), Number(99, 0));
    Pay(Number(100, 0));
    EXPECT_EQ(Color(upgrades->incomeView), MoneyColor);
}

TEST_F(Upgrades, TheCountersComeBackAfterARestart) {
    // The counters go into the store before Open, since the component takes them over while the
    // scene starts.
    Store().SetInt(Prefix + std::string(game::keys::LevelIncrease), 2);
    Store().SetInt(Prefix + std::string(game::keys::LevelOff), 1);
    Open();
    EXPECT_EQ(upgrades->incomeLevel, 2);
    EXPECT_EQ(upgrades->discountLevel, 1);
    EXPECT_FALSE(upgrades->discountView.button->GetGameObject().ActiveSelf());
    // Loading restores the counter and the view but does not write the discount itself; the key
    // stays absent until a purchase.
    EXPECT_EQ(Stored(game::keys::Discont), -1);
}

// A count below zero would index before the ladder; one past its end (a shortened ladder) stands for
// a complete one.
TEST_F(Upgrades, StoredCountersOutsideTheLaddersReadAsTheNearestStep) {
    struct Row {
        int stored;
        int income;
        int discount;
        size_t lines;
    };
    // Both counters get the same stored number. -3 reads as 0 on both ladders and 99 as their
    // lengths 3 and 1, with one log line per ladder; 1 is valid on both, so nothing is logged.
    for (const Row& row : {Row{-3, 0, 0, 2}, Row{99, 3, 1, 2}, Row{1, 1, 1, 0}}) {
        SCOPED_TRACE(row.stored);
        Store().SetInt(Prefix + std::string(game::keys::LevelIncrease), row.stored);
        Store().SetInt(Prefix + std::string(game::keys::LevelOff), row.stored);
        // Has to exist before Open, because the complaints about bad counters are logged during
        // loading.
        engine::LogCapture log;
        Open();
        EXPECT_EQ(upgrades->incomeLevel, row.income);
        EXPECT_EQ(upgrades->discountLevel, row.discount);
        EXPECT_EQ(log.Count(" = " + std::to_string(row.stored) + " is no value"), row.lines);
        Pay(Number(1, 6));
        upgrades->BuyIncomeImprovement();
        // Buying goes on from the corrected step: 0 becomes 1 and 1 becomes 2, while a complete
        // ladder stays at 3.
        EXPECT_EQ(upgrades->incomeLevel, std::min(row.income + 1, 3));
    }
}

}  // namespace
