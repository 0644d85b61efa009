/*
 * Checks how the player's balance is loaded, granted, spent, stored and shown, and when the
 * flying-coin effect plays. A test first seeds the store through StoreMoney and StoreLevel, then
 * calls Open, which builds the scene that reads those keys, and afterwards compares the balance in
 * memory with StoredMoney. Most tests store level 2, because at level one an empty balance is
 * topped up with the start money and would hide a zero.
 */
#include "track/CoinManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/LevelManager.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineFixture.h"
#include "track/MoneyAnimation.h"

namespace {
using game::CoinManager;
using game::Number;
namespace keys = game::keys;

// Put before each key here and given to the SaveManager as well; the two have to agree, or the
// tests would read other keys than the game writes.
constexpr const char* Prefix = "T.";
const Number StartMoney(250, 0);

// The balance with its text, the flying-coin effect and the player's level. The balance's object
// is made first, so only the wake order can put the level before it.
class CoinScene : public enginetest::EngineFixture {
protected:
    void Open() {
        Load([this](engine::Scene& s) {
            s.CreateObject("SaveManager")->AddComponent<game::SaveManager>()->keyPrefix = Prefix;
            engine::GameObject* textObject = s.CreateObject("MoneyText");
            text = textObject->AddComponent<engine::Text>();
            textAnimator = textObject->AddComponent<engine::Animator>();
            coins = s.CreateObject("CoinManager")->AddComponent<CoinManager>();
            coins->startMoney = StartMoney;
            coins->moneyText = text;
            engine::GameObject* effect = s.CreateObject("MoneyEffect");
            flyers = effect->AddComponent<game::MoneyAnimation>();
            flyers->moneyIcon = engine::Sprite::Load("ui/icon_coin.svg");
            flyers->premiumIcon = engine::Sprite::Load("ui/icon_gem.svg");
            effectAnimator = effect->AddComponent<engine::Animator>();
            // Two children, so that a sprite set on the first icon alone is noticed.
            for (const char* name : {"Icon1", "Icon2"})
                icons.push_back(effect->CreateChild(name)->AddComponent<engine::Image>());
            s.CreateObject("Level")->AddComponent<game::LevelManager>();
        });
    }
    void StoreMoney(float main, int power) {
        Store().SetFloat(std::string(Prefix) + keys::PlayerCoinMain, main);
        Store().SetInt(std::string(Prefix) + keys::PlayerCoinPower, power);
    }
    void StoreLevel(int level) { Store().SetInt(std::string(Prefix) + keys::CurrentLevel, level); }
    bool HasMoneyKeys() { return Store().HasKey(std::string(Prefix) + keys::PlayerCoinMain); }
    // Reads the store directly, past the CoinManager. The default of -1 for both parts makes a
    // missing key differ from a stored zero.
    Number StoredMoney() {
        return Number(Store().GetFloat(std::string(Prefix) + keys::PlayerCoinMain, -1),
                      Store().GetInt(std::string(Prefix) + keys::PlayerCoinPower, -1));
    }

    CoinManager* coins = nullptr;
    engine::Text* text = nullptr;
    engine::Animator* textAnimator = nullptr;
    engine::Animator* effectAnimator = nullptr;
    game::MoneyAnimation* flyers = nullptr;
    std::vector<engine::Image*> icons;
};

// One row of the start money table: what is stored before the scene opens, and whether the 250 is
// then expected.
struct StartCase {
    const char* name;
    int level;       // 0: nothing stored
    bool storeZero;  // a balance of exactly zero is stored
    bool expectStartMoney;
};
class StartMoneyGrant : public CoinScene, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartMoneyGrant, OnlyAtPlayerLevelOneWhateverTheObjectOrder) {
    if (GetParam().level > 0) StoreLevel(GetParam().level);
    // A stored zero and a missing key are separate cases: at level one both lead to the start
    // money, at a higher level neither does.
    if (GetParam().storeZero) StoreMoney(0, 0);
    Open();
    const Number expected = GetParam().expectStartMoney ? StartMoney : Number(0, 0);
    EXPECT_EQ(coins->GetMoney(), expected);
    // A grant has to be in the store at once, not just in memory.
    if (GetParam().expectStartMoney) {
        EXPECT_EQ(StoredMoney(), StartMoney);
    } else if (!GetParam().storeZero) {
        // Without a grant, merely opening the scene must not write a balance.
        EXPECT_FALSE(HasMoneyKeys());
    }
}
INSTANTIATE_TEST_SUITE_P(Table, StartMoneyGrant,
                         ::testing::Values(StartCase{"FirstGame", 0, false, true},
                                           StartCase{"ZeroAtLevelOne", 1, true, true},
                                           StartCase{"NothingAtLevelTwo", 2, false, false},
                                           StartCase{"ZeroAtLevelSeven", 7, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinScene, AStoredBalanceWinsOverTheStartMoney) {
    StoreMoney(512.5f, 3);
    Open();
    EXPECT_EQ(coins->GetMoney(), Number(512.5, 3));
}

// A stored pair that is no valid balance: a negative or non-finite mantissa, or a power outside 0
// to MaxStoredPower.
struct BadCase {
    const char* name;
    float main;
    int power;
};
class BadStoredMoney : public CoinScene, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadStoredMoney, ReadsAsZeroWithOneLogLine) {
    // At level one the zero read from the bad value would turn into 250 and the check below could
    // not see it.
    StoreLevel(2);
    StoreMoney(GetParam().main, GetParam().power);
    engine::LogCapture log;
    Open();
    EXPECT_EQ(coins->GetMoney(), Number(0, 0));
    EXPECT_EQ(log.Count(game::keys::PlayerCoinMain), 1u);
    // The next change starts from zero and overwrites the bad value, so the store holds exactly 5
    // afterwards.
    coins->AddMoney(Number(5, 0), false);
    EXPECT_EQ(StoredMoney(), Number(5, 0));
}
INSTANTIATE_TEST_SUITE_P(Table, BadStoredMoney,
                         ::testing::Values(BadCase{"Negative", -120, 2},
                                           BadCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
                                           BadCase{"Infinite", std::numeric_limits<float>::infinity(), 1},
                                           BadCase{"NegativePower", 150, -1},
                                           BadCase{"PowerPastTheRange", 150,
                                                   CoinManager::MaxStoredPower + 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever asks, an amount that is no finite number never reaches the balance, the store or the text.
TEST_F(CoinScene, NonFiniteAmountsAreRefusedAndChangeNothing) {
    // The stored 512.5 has an exact float form, so the comparisons below can ask for equality.
    StoreLevel(2);
    StoreMoney(512.5f, 3);
    Open();
    // Lets the text and the events of loading settle before changes are counted.
    Step(3);
    int changes = 0;
    coins->GetMoneyChangedEvent().AddListener([&] { ++changes; });
    const double undefined = std::numeric_limits<double>::quiet_NaN();
    const double infinite = std::numeric_limits<double>::infinity();
    // Minus infinity matters for the spend: any balance is larger than it, so a plain test for
    // enough money would let it through. NaN compares false with everything, so it can slip past a
    // check written the other way round.
    for (const double main : {undefined, infinite, -infinite}) {
        SCOPED_TRACE(main);
        // A new capture for each amount: the two refusals counted below are one from AddMoney and
        // one from SpendMoney.
        engine::LogCapture log;
        coins->AddMoney(Number(main, 2), true);
        EXPECT_FALSE(coins->SpendMoney(Number(main, 0)));
        EXPECT_EQ(coins->GetMoney(), Number(512.5, 3));
        EXPECT_EQ(StoredMoney(), Number(512.5, 3));
        EXPECT_EQ(log.Count("refused"), 2u);
        EXPECT_FALSE(effectAnimator->IsTriggerSet("showMoney"));
    }
    EXPECT_EQ(changes, 0);
    Step(3);
    EXPECT_EQ(text->text, Number(512.5, 3).ToString());
    // An ordinary grant still works after the refusals, so none of them has left a NaN or an
    // infinity in the balance.
    coins->AddMoney(Number(5, 0), false);
    EXPECT_EQ(coins->GetMoney(), Number(512.5, 3) + Number(5, 0));
}

TEST_F(CoinScene, ABalanceComesBackWithItsMantissaNarrowedToFloat) {
    StoreLevel(2);
    Open();
    coins->AddMoney(Number(123.456789123, 12), false);
    // Loads the scene again, so the balance checked below comes from the store and not from the
    // old manager.
    engine.LoadSceneNow("test");
    // The store keeps the mantissa as a float, which holds about seven decimal digits, so
    // 123.456789123 returns slightly changed. The expected value goes through the same narrowing,
    // which allows an exact comparison.
    EXPECT_EQ(coins->GetMoney().mainPart, static_cast<double>(static_cast<float>(123.456789123)));
    EXPECT_EQ(coins->GetMoney().powerPart, 12);
}

TEST_F(CoinScene, ChangesStoreBeforeTheEventAndTheTextFollowsOneFixedStepLater) {
    StoreLevel(2);
    Open();
    // The text has to show the opening balance first, or the "0" expected below would not be
    // there.
    Step(3);
    EXPECT_TRUE(textAnimator->IsTriggerSet(CoinManager::ShowTrigger));
    Number storedWhenRaised;
    // Reading the store inside the listener proves the order: if the event came before the write,
    // this would see the earlier amount.
    coins->GetMoneyChangedEvent().AddListener([&] { storedWhenRaised = StoredMoney(); });
    coins->AddMoney(Number(300, 0), false);
    EXPECT_TRUE(coins->SpendMoney(Number(100, 0)));
    // The listener ran for both changes and kept the last: 0 + 300 - 100 = 200.
    EXPECT_EQ(storedWhenRaised, Number(200, 0));
    // No step has run since the changes, so the text still shows the old balance.
    EXPECT_EQ(text->text, "0");
    Step(3);
    EXPECT_EQ(text->text, "200");
}

// Two purchases in one frame both reach the spend before any button is greyed: the second must find
// the balance short and take nothing.
TEST_F(CoinScene, ASpendTheBalanceDoesNotCoverIsRefusedAndChangesNothing) {
    StoreLevel(2);
    StoreMoney(150, 0);
    Open();
    Step(3);
    int raised = 0;
    coins->GetMoneyChangedEvent().AddListener([&] { ++raised; });
    EXPECT_TRUE(coins->SpendMoney(Number(100, 0)));
    // Only 50 of the 150 is left. The refusal leaves balance and store alone and raises no event,
    // so the count below stays at 1.
    EXPECT_FALSE(coins->SpendMoney(Number(100, 0)));
    EXPECT_EQ(coins->GetMoney(), Number(50, 0));
    EXPECT_EQ(StoredMoney(), Number(50, 0));
    EXPECT_EQ(raised, 1);
    // The whole balance can be spent; a bigger power is short however small its mantissa.
    EXPECT_FALSE(coins->SpendMoney(Number(100, 1)));
    EXPECT_TRUE(coins->SpendMoney(Number(50, 0)));
    EXPECT_EQ(coins->GetMoney(), Number(0, 0));
    // From an empty balance even the smallest price is refused, and the balance does not go below
    // zero.
    EXPECT_FALSE(coins->SpendMoney(Number(0.01, 0)));
    EXPECT_EQ(StoredMoney(), Number(0, 0));
}

TEST_F(CoinScene, OnlyAnimatedGrantsPlayTheFlyingCoins) {
    StoreLevel(2);
    Open();
    Step();
    coins->AddMoney(Number(10, 0), false);
    EXPECT_FALSE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowMoneyTrigger));
    // The icons get their sprite when the effect plays, so a null sprite shows that it has not
    // played yet.
    EXPECT_EQ(icons[0]->sprite, nullptr);
    coins->AddMoney(Number(10, 0), true);
    EXPECT_TRUE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowMoneyTrigger));
    for (engine::Image* icon : icons) EXPECT_EQ(icon->sprite, flyers->moneyIcon);
}

TEST_F(CoinScene, PremiumFlyersShowGemsOnEveryChild) {
    StoreLevel(2);
    Open();
    Step();
    // Play is called directly, as no balance change takes part; true picks the gem sprite and the
    // other trigger.
    flyers->Play(true);
    EXPECT_TRUE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowDonateTrigger));
    EXPECT_FALSE(effectAnimator->IsTriggerSet(game::MoneyAnimation::ShowMoneyTrigger));
    for (engine::Image* icon : icons) EXPECT_EQ(icon->sprite, flyers->premiumIcon);
}

}  // namespace
