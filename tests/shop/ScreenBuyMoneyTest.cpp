/*
 * Checks what the money screen offers, charges and pays out, and which offer files its
 * configuration accepts. The screen tests add a window with three offers to the quick-buy scene,
 * open the board, set earnings and premium, and then show the window, which works out its rewards
 * as it opens. Clicks are invoked on the buttons directly and the results are read at once. The
 * configuration tests need no scene: they load the game's file or parse short JSON texts.
 */
#include "shop/ScreenBuyMoney.h"

#include <gtest/gtest.h>

#include "core/LocalizationBase.h"
#include "shop/MoneyOffersConfig.h"
#include "tests/shop/QuickBuyFixture.h"
#include "track/MoneyAnimation.h"

namespace {
using game::Number;

constexpr int SlotCount = 3;
// With this speed a unit earns its income per lap every second.
constexpr float OneLapPerSecond = game::ItemController::IncomeLapFactor;

struct OfferData {
    int hours;
    int cost;
};
// Ordered by rising cost, so that a premium of 20 covers the first two offers and not the third.
// The hours give factors of 3600, 14400 and 43200 on the income per second.
constexpr OfferData Offers[] = {{1, 10}, {4, 20}, {12, 30}};

class MoneyScreen : public shoptest::QuickBuyFixture {
protected:
    void BuildMore(engine::Scene& s) override {
        // Runs first so that the money, premium and colour managers exist before the screen that
        // works with them.
        QuickBuyFixture::BuildMore(s);
        engine::GameObject* effect = s.CreateObject("MoneyEffect");
        // Shares its object with MoneyAnimation; the purchase test looks at this animator to see
        // whether the flying coins were triggered.
        effectAnimator = effect->AddComponent<engine::Animator>();
        effect->AddComponent<game::MoneyAnimation>();
        window = s.CreateObject("BuyMoneyWindow");
        screen = window->AddComponent<game::ScreenBuyMoney>();
        for (const OfferData& data : Offers) {
            game::OfferMoney offer;
            offer.textReward = window->CreateChild("Reward")->AddComponent<engine::Text>();
            engine::GameObject* button = window->CreateChild("Buy");
            button->AddComponent<engine::Image>();
            offer.buttonBuy = button->AddComponent<engine::Button>();
            offer.textCost = button->CreateChild("Cost")->AddComponent<engine::Text>();
            offer.countHours = data.hours;
            offer.cost = data.cost;
            // The offer is copied into the list, so it has to be filled in completely before this
            // line.
            screen->offers.push_back(offer);
        }
        // Starts hidden, so that Show(true) is a real opening and the rewards are worked out from
        // the board as it stands then.
        window->SetActive(false);
    }
    void OpenBoard() {
        Open(SlotCount);
        Step();
    }
    // A unit in slot i that earns perSecond money a second.
    void Earn(size_t i, double perSecond) {
        // The unit is placed before its speed and lap income are set, so that the values written
        // here are the ones that stand. With this speed the income per second equals costPerLap.
        Put(i, 0);
        Slot(i).speed = OneLapPerSecond;
        Slot(i).costPerLap = Number(perSecond, 0);
    }
    void Show(bool shown) {
        window->SetActive(shown);
        Step();
    }
    std::string Reward(size_t offer) const { return screen->offers.at(offer).textReward->text; }
    engine::Button& BuyButton(size_t offer) { return *screen->offers.at(offer).buttonBuy; }
    engine::Color ButtonColor(size_t offer) { return BuyButton(offer).GetComponent<engine::Image>()->color; }

    engine::GameObject* window = nullptr;
    game::ScreenBuyMoney* screen = nullptr;
    engine::Animator* effectAnimator = nullptr;
};

TEST_F(MoneyScreen, AnOfferGrantsItsHoursOfTheBoardsIncomeWithTheFlyingCoins) {
    OpenBoard();
    Earn(0, 2.5);
    // Exactly the cost of the second offer, which brings the premium down to 0.
    SetPremium(20);
    SetMoney(0);
    Show(true);
    // 2.5 a second times 3600 seconds times 4 hours gives 36000.
    EXPECT_EQ(Reward(1), Number(36000, 0).ToString());
    EXPECT_EQ(Reward(1), "36K");
    EXPECT_EQ(screen->offers[1].textCost->text, "20");
    BuyButton(1).onClick.Invoke();
    EXPECT_EQ(Donate().GetPremium(), 0);
    EXPECT_EQ(Coins().GetMoney(), Number(36000, 0));
    // No frame has run since the click, so the trigger is checked before the animator could have
    // used it up.
    EXPECT_TRUE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowMoneyTrigger));
}

TEST_F(MoneyScreen, TheAmountsFollowTheBoardEachTimeTheScreenOpens) {
    OpenBoard();
    Earn(0, 1);
    Show(true);
    EXPECT_EQ(Reward(0), Number(3600, 0).ToString());
    EXPECT_EQ(Reward(2), Number(43200, 0).ToString());
    // A second unit doubles the income, but the open window keeps its 3600 over the next frame.
    // After closing and opening again it shows 7200, and the 12 hour offer goes from 43200 to
    // 86400.
    Earn(1, 1);
    Step();
    EXPECT_EQ(Reward(0), Number(3600, 0).ToString());
    Show(false);
    Show(true);
    EXPECT_EQ(Reward(0), Number(7200, 0).ToString());
    EXPECT_EQ(Reward(2), Number(86400, 0).ToString());
}

TEST_F(MoneyScreen, AnEmptyBoardOffersZeroAndTheOfferCanStillBeBought) {
    OpenBoard();
    SetPremium(10);
    SetMoney(5);
    Show(true);
    for (size_t i = 0; i < std::size(Offers); ++i) EXPECT_EQ(Reward(i), Number(0, 0).ToString()) << i;
    // With no income the offer still takes its 10 premium and adds zero, so the balance stays at
    // 5.
    BuyButton(0).onClick.Invoke();
    EXPECT_EQ(Donate().GetPremium(), 0);
    EXPECT_EQ(Coins().GetMoney(), Number(5, 0));
}

// Exactly the cost is enough; after the purchase every dearer offer is unusable at once.
TEST_F(MoneyScreen, ButtonsAreUsableExactlyWhileThePremiumCoversTheCost) {
    OpenBoard();
    SetPremium(0);
    Show(true);
    EXPECT_FALSE(BuyButton(0).IsInteractable());
    // Goes through AddPremium and not the fixture's SetPremium. No Step follows before the checks,
    // so the buttons have to respond to the change itself and not to a later frame.
    Donate().AddPremium(20, false);
    const game::ColorsKit& colors = *game::ColorsKit::Instance();
    const bool usable[] = {true, true, false};
    for (size_t i = 0; i < std::size(Offers); ++i) {
        EXPECT_EQ(BuyButton(i).IsInteractable(), usable[i]) << i;
        EXPECT_EQ(ButtonColor(i), usable[i] ? colors.premiumButtonColor : colors.disabledButtonColor) << i;
    }
    // Spends the whole 20, so even the cheapest offer at 10 becomes unusable, again without a
    // frame in between.
    BuyButton(1).onClick.Invoke();
    for (size_t i = 0; i < std::size(Offers); ++i) {
        EXPECT_FALSE(BuyButton(i).IsInteractable()) << i;
        EXPECT_EQ(ButtonColor(i), colors.disabledButtonColor) << i;
    }
}

// A text table with a single key, which makes any other caption in the cases below unknown.
std::vector<game::LocElement> Captions() {
    return {{"BuyMoney.OneHour", "1 час", "1 hour"}};
}

TEST(MoneyOffers, TheGameDataFileLoads) {
    const auto config = game::MoneyOffersConfig::Load(game::DataFolder(),
                                                      game::LocalizationBase::LoadTable(game::DataFolder()));
    // Stops the test here, since the loop would pass without checking anything if the list were
    // empty.
    ASSERT_FALSE(config.offers.empty());
    for (const auto& offer : config.offers) {
        EXPECT_GT(offer.countHours, 0);
        EXPECT_GT(offer.cost, 0);
    }
}

TEST(MoneyOffers, AFileTheScreenCannotTrustIsRefusedWithWhereAndWhy) {
    // The message is a part of the expected error text, not the whole of it. In the last case the
    // seven items are bare numbers, so the limit of 6 must be checked before the items are read,
    // or the error would be about their type.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"offers": []})", "the screen needs at least one offer"},
        {R"({"offers": [{"countHours": 0, "cost": 5, "caption": "BuyMoney.OneHour"}]})",
         "countHours must be at least 1"},
        {R"({"offers": [{"countHours": 1, "cost": -5, "caption": "BuyMoney.OneHour"}]})",
         "cost must be at least 1"},
        {R"({"offers": [{"countHours": 1, "cost": 5}]})", "caption"},
        {R"({"offers": [{"countHours": 1, "cost": 5, "caption": "Nope"}]})",
         "'Nope' is no key of the text table"},
        {R"({"offers": [{"countHours": 1, "cost": 5, "caption": "BuyMoney.OneHour", "hours": 2}]})",
         "unknown field 'hours'"},
        {R"({"offer": []})", "unknown field 'offer'"},
        {R"({"offers": [1, 2, 3, 4, 5, 6, 7]})", "room for 6 offers"},
    };
    for (const auto& c : cases) {
        // The path is just a label for the parsed text and no file of that name is opened; the
        // error must carry it on to name its source.
        const engine::DataFile file = engine::DataFile::Parse("data/money_offers.json", c.text);
        try {
            game::MoneyOffersConfig::Read(file, Captions());
            // Reached when Read does not throw. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.text << " was taken";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), "data/money_offers.json");
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
