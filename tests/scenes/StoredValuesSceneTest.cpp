/*
 * Puts one damaged or edited value into an otherwise healthy save, plays the real game for ten
 * seconds and checks what became of the value. A table row gives the key, the stored value, one
 * reader for the text on screen and one for the value the game holds, with the result expected
 * from each. Seeding has to be finished before the game opens, and the readers can run only
 * afterwards, because they look up live objects at each call. The log is counted too: a corrected
 * value leaves one line, a usable one leaves none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "boosters/BoosterController.h"
#include "boosters/ScreenRoulette.h"
#include "buildings/AchievementsMission.h"
#include "buildings/BuildGarage.h"
#include "buildings/BuildStorage.h"
#include "core/LevelManager.h"
#include "core/SaveKeys.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "shop/DonateManager.h"
#include "shop/SelectUnit.h"
#include "shop/ShopItem.h"
#include "tests/scenes/GameFixture.h"
#include "track/CoinManager.h"

namespace {
using game::keys::Achievement;
using Stored = std::variant<int32_t, float, std::string>;
using Reader = std::string (*)();

// Every ordered comparison with NaN is false, so a check that only asks whether a value is too
// small or too large would let it through.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// The first achievement of data/achievements.json, with its three tiers.
constexpr int FirstAchievement = 1;
// Ten seconds of play: laps pay, boosts tick, screens refresh.
constexpr int FramesPlayed = 600;

// Looks up by type where the fixture's Find goes by name. The readers are free functions without a
// fixture, so they go through the current engine. They use the result unchecked and need the game
// scene to be open.
template <class T>
T* Find() {
    return engine::Engine::Current().FindObjectOfType<T>(true);
}

// A missing label gives a readable mismatch in the test's output instead of a crash.
std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text : "<no text>";
}

// Rows are told apart by their id, so the order in which the engine returns them does not matter.
game::AchievementsMission* FirstAchievementRow() {
    for (auto* row : engine::Engine::Current().FindObjectsOfType<game::AchievementsMission>(true))
        if (row->achievementId == FirstAchievement) return row;
    return nullptr;
}

// The id stands between the common part and the suffix, so for achievement 1 the key is
// Achievement, then "1", then the suffix.
std::string AchievementKey(const char* suffix) {
    return std::string(Achievement) + std::to_string(FirstAchievement) + suffix;
}

// What the player sees of each value.
std::string GarageLevelText() {
    // At level 0 the label is empty, so the table needs the kept level beside it to tell a
    // corrected value from a blank one.
    return TextOf(Find<game::BuildGarage>()->levelText);
}
std::string StorageLevelText() {
    return TextOf(Find<game::BuildStorage>()->levelText);
}
std::string LevelText() {
    return TextOf(game::LevelManager::Instance()->levelText);
}
std::string PointsText() {
    return TextOf(game::LevelManager::Instance()->pointsText);
}
std::string PremiumText() {
    return TextOf(Find<game::DonateManager>()->premiumText);
}
// The price after the discount: the seeded 100 stays 100 without one and becomes 10 at a discount
// of 0.9.
std::string QuickBuyPrice() {
    return TextOf(Find<game::SelectUnit>()->priceText);
}
std::string AchievementProgress() {
    return TextOf(FirstAchievementRow()->progressText);
}
std::string AttemptsText() {
    return TextOf(Find<game::ScreenRoulette>()->attemptsText);
}
std::string BonusPercent() {
    // The percentage includes the normal income: a multiplier of 0 reads "100%" and one of 10
    // reads "1100%".
    engine::GameObject* percent = Find<game::BoosterController>()->endlessBoostIndicator->Find(
        game::BoosterController::PercentChildName);
    return percent->GetComponent<engine::Text>()->text;
}
// The minutes of a timer: the seconds depend on how long the loading took.
std::string Minutes(const engine::Ref<engine::Text>& timer) {
    const std::string text = TextOf(timer);
    // From "19:45" this keeps "19". Without a colon find returns npos and the whole text comes
    // back, so "<no text>" still shows up in a failure.
    return text.substr(0, text.find(':'));
}
std::string SpeedTimerMinutes() {
    return Minutes(Find<game::BoosterController>()->speedBoost.timerText);
}
std::string CoinTimerMinutes() {
    return Minutes(Find<game::BoosterController>()->coinBoost.timerText);
}
std::string AchievementState() {
    // Climbs two parents from the progress fill to reach the object that holds the CompleteName
    // child. That child being active is what marks the achievement as complete, so a change in
    // this nesting breaks the reader.
    engine::GameObject* row = FirstAchievementRow()->progressFill->GetGameObject().Parent()->Parent();
    return row->Find(game::AchievementsMission::CompleteName)->ActiveSelf() ? "complete" : "counting";
}

// What the game keeps of each value.
std::string GarageLevel() {
    // Levels outside the range go to its nearest end: -1 becomes 0 and 999 becomes 7.
    return std::to_string(Find<game::BuildGarage>()->GetLevel());
}
std::string StorageLevel() {
    return std::to_string(Find<game::BuildStorage>()->GetLevel());
}
// Unlike the garage, a level past the end falls back to 1 and not to the last level: 1861 reads as
// 1. Level 1860 is kept as it stands, since the 2144960680 points it needs still fit below the
// 32-bit limit of 2147483647.
std::string PlayerLevel() {
    return std::to_string(game::LevelManager::Instance()->level);
}
// Points must stay below what the level needs. At the seeded level 3, which needs 23, a stored 23
// is already out of range and reads as 0, just as -100 does.
std::string Points() {
    return std::to_string(game::LevelManager::Instance()->points);
}
// A negative balance does not become 0 but 10.
std::string Premium() {
    return std::to_string(Find<game::DonateManager>()->GetPremium());
}
std::string Discount() {
    // std::to_string writes a float with six decimals, which is why the table expects "0.000000"
    // and "0.900000".
    return std::to_string(game::ShopItem::StoredDiscount());
}
std::string FirstPrice() {
    // The price of item 0, the one whose main part and power the fixture seeds, before any
    // discount.
    return game::ShopItem::CurrentPrice(0).ToString();
}
// With three tiers, indexes 0 to 2 are tiers still to be claimed and 3 means that all have been. A
// stored 999 is therefore cut to 3 and the row shows as complete.
std::string RewardIndex() {
    return std::to_string(FirstAchievementRow()->rewardIndex);
}
std::string AchievementCount() {
    return std::to_string(FirstAchievementRow()->totalCount);
}
// A negative number of spins reads as 1, so the player still has one left.
std::string Attempts() {
    return std::to_string(Find<game::ScreenRoulette>()->GetAttempts());
}
std::string BonusScale() {
    return std::to_string(Find<game::BoosterController>()->endlessCoinBoost.multiplier);
}
std::string SelectedLevel() {
    return std::to_string(Find<game::SelectUnit>()->selectedLevel);
}
// An end in the year 9999 is cut to the longest boost, which then runs down during loading and
// play. The 20 seconds of slack leave room for the ten seconds played and for the loading. Any
// other remainder is returned as a number, so that a failure shows how far off it was.
std::string BoostLeft(const game::BoostState& boost) {
    const bool longest = boost.secondsLeft > game::BoosterController::MaxRestoredSeconds - 20 &&
                         boost.secondsLeft <= game::BoosterController::MaxRestoredSeconds;
    return longest ? "the longest boost, counting down" : std::to_string(boost.secondsLeft) + " s";
}
std::string SpeedBoostLeft() {
    return BoostLeft(Find<game::BoosterController>()->speedBoost);
}
std::string CoinBoostLeft() {
    return BoostLeft(Find<game::BoosterController>()->coinBoost);
}

// The key is written without the store's prefix, which Seed adds. Both results are compared as
// strings, so rows about whole numbers, fractions and dates fit into one table. shownText belongs
// to shown and keptValue to kept.
struct StoredCase {
    const char* name;
    std::string key;
    Stored stored;
    Reader shown;
    const char* shownText;
    Reader kept;
    const char* keptValue;
    // A value at the edge of its range is used as it stands and logs nothing.
    bool logged = true;
};

// Must match the text returned by BoostLeft character for character, since the two are compared as
// strings.
constexpr const char* Longest = "the longest boost, counting down";

// Each value a damaged or edited save may hold, what the player sees and what the game keeps of it.
const StoredCase Cases[] = {
    {"GarageBelowZero", game::keys::BuildGarageLevel, -1, GarageLevelText, "", GarageLevel, "0"},
    {"GaragePastTheTop", game::keys::BuildGarageLevel, 999, GarageLevelText, "Level 7", GarageLevel, "7"},
    {"StorageBelowZero", game::keys::BuildStorageLevel, -1, StorageLevelText, "", StorageLevel, "0"},
    {"RewardTierBelowZero", AchievementKey(game::keys::AchievementCurrentRewardIndex), -1,
     AchievementProgress, "(0/10)", RewardIndex, "0"},
    {"RewardTierPastTheLast", AchievementKey(game::keys::AchievementCurrentRewardIndex), 999,
     AchievementState, "complete", RewardIndex, "3"},
    {"AchievementCountBelowZero", AchievementKey(game::keys::AchievementCurrentCount), -5,
     AchievementProgress, "(0/10)", AchievementCount, "0"},
    {"BonusUndefined", game::keys::CoinBoosterEndlessScale, NaN, BonusPercent, "100%", BonusScale,
     "0.000000"},
    {"BonusHuge", game::keys::CoinBoosterEndlessScale, 1e30f, BonusPercent, "100%", BonusScale, "0.000000"},
    {"BonusNegative", game::keys::CoinBoosterEndlessScale, -5.0f, BonusPercent, "100%", BonusScale,
     "0.000000"},
    {"BonusAtTheLargestStep", game::keys::CoinBoosterEndlessScale, 10.0f, BonusPercent, "1100%", BonusScale,
     "10.000000", false},
    {"DiscountOfFiveTimesThePrice", game::keys::Discont, 5.0f, QuickBuyPrice, "100", Discount, "0.000000"},
    {"DiscountUndefined", game::keys::Discont, NaN, QuickBuyPrice, "100", Discount, "0.000000"},
    {"DiscountNegative", game::keys::Discont, -0.5f, QuickBuyPrice, "100", Discount, "0.000000"},
    {"DiscountAtTheLargestStep", game::keys::Discont, 0.9f, QuickBuyPrice, "10", Discount, "0.900000", false},
    {"PriceUndefined", std::string(game::keys::CostShopItemMain) + "0", NaN, QuickBuyPrice, "100", FirstPrice,
     "100"},
    {"PriceNegative", std::string(game::keys::CostShopItemMain) + "0", -50.0f, QuickBuyPrice, "100",
     FirstPrice, "100"},
    {"PriceZero", std::string(game::keys::CostShopItemMain) + "0", 0.0f, QuickBuyPrice, "100", FirstPrice,
     "100"},
    {"PriceOfAPowerPastAnyPrice", std::string(game::keys::CostShopItemPower) + "0", 400, QuickBuyPrice, "100",
     FirstPrice, "100"},
    {"LevelZero", game::keys::CurrentLevel, 0, LevelText, "1", PlayerLevel, "1"},
    {"LevelBelowZero", game::keys::CurrentLevel, -5, LevelText, "1", PlayerLevel, "1"},
    {"LevelPastTheIntLimitOfItsPoints", game::keys::CurrentLevel, 1861, PointsText, "0/5", PlayerLevel, "1"},
    {"LevelAtTheLast", game::keys::CurrentLevel, game::LevelManager::MaxLevel, PointsText, "0/2144960680",
     PlayerLevel, "1860", false},
    {"PointsBelowZero", game::keys::CurrentPointPerLevel, -100, PointsText, "0/23", Points, "0"},
    {"PointsPastTheLevel", game::keys::CurrentPointPerLevel, 23, PointsText, "0/23", Points, "0"},
    {"PremiumBelowZero", game::keys::PlayerDonate, -50, PremiumText, "10", Premium, "10"},
    {"AttemptsBelowZero", game::keys::RouletteCountAttempts, -5, AttemptsText, "Spins left: 1", Attempts,
     "1"},
    {"SpeedBoostEndingInYear9999", game::keys::SpeedBoosterEndTime, std::string("12/31/9999 23:59:59"),
     SpeedTimerMinutes, "19", SpeedBoostLeft, Longest},
    {"IncomeBoostEndingInYear9999", game::keys::CoinBoosterEndTime, std::string("12/31/9999 23:59:59"),
     CoinTimerMinutes, "19", CoinBoostLeft, Longest},
    {"QuickBuyLevelBelowZero", game::keys::NumberAddUnit, -4, QuickBuyPrice, "100", SelectedLevel, "0"},
};

// The real game with a unit of level 2 driving on the track at player level 3, a balance of 1M and
// one damaged value; ten seconds of play follow.
class StoredValues : public scenetest::GameFixture, public ::testing::WithParamInterface<StoredCase> {
protected:
    // Stores the value under its prefixed key with the setter that fits its type, so an int, a
    // float and a string each end up stored as what they are. Seeding the same key again replaces
    // the earlier value.
    void Seed(const std::string& key, const Stored& value) {
        const std::string stored = game::StoreKeyPrefix + key;
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // T has lost the const and the reference of v, without which none of the three
                // comparisons would match and nothing would be stored. if constexpr also drops the
                // setters that could not compile for the type at hand.
                if constexpr (std::is_same_v<T, int32_t>) Store().SetInt(stored, v);
                if constexpr (std::is_same_v<T, float>) Store().SetFloat(stored, v);
                if constexpr (std::is_same_v<T, std::string>) Store().SetString(stored, v);
            },
            value);
    }
    void SetUp() override {
        // Both keys end in the same 0 and so describe one unit: its level 2, and the 1 that puts
        // it on the track.
        Seed(std::string(game::keys::ItemControllerNumSpec) + "0", 2);
        Seed(std::string(game::keys::ItemControllerField) + "0", 1);
        Seed(game::keys::CurrentLevel, 3);
        // Main part and power together make the balance: 1000 with power 3 is 1000 times 10^3.
        Seed(game::keys::PlayerCoinMain, 1000.0f);
        Seed(game::keys::PlayerCoinPower, 3);
        // A stored price needs its power beside it, as a purchase writes both.
        Seed(std::string(game::keys::CostShopItemMain) + "0", 100.0f);
        // With power 0 the stored price is plain 100. The row that stores a power of 400 replaces
        // just this part and leaves the main part of 100 in place.
        Seed(std::string(game::keys::CostShopItemPower) + "0", 0);
    }
};

TEST_P(StoredValues, ReadAsAValueTheGameCanUseWithOneLogLine) {
    const StoredCase& c = GetParam();
    // Comes after SetUp, so the damaged value replaces a seeded one under the same key, such as
    // level 3, while the rest of the save stays healthy.
    Seed(c.key, c.stored);
    // Capturing starts before the game opens, because the line about a corrected value may be
    // written while the scene loads.
    engine::LogCapture log;
    // A fatal failure inside OpenGame would only leave that function. This macro ends the test as
    // well, before the readers look for objects that are not there.
    ASSERT_NO_FATAL_FAILURE(OpenGame());
    // Playing on shows that the corrected value holds up in use and that its line is not logged
    // again as the frames go by.
    Step(FramesPlayed);

    EXPECT_EQ(c.kept(), c.keptValue);
    EXPECT_EQ(c.shown(), c.shownText);
    // Matches the key up to the equals sign and leaves out the value, so one pattern serves rows
    // of every type.
    EXPECT_EQ(log.Count(game::StoreKeyPrefix + c.key + " = "), c.logged ? 1u : 0u);

    const game::Number& money = game::CoinManager::Instance()->GetMoney();
    // A NaN or an infinity in a bonus would reach the balance with the first income, so the
    // balance is checked even for rows that are not about money.
    EXPECT_TRUE(std::isfinite(money.mainPart));
    // Compares with the seeded balance: income may only have added to it during the ten seconds.
    EXPECT_GE(money, game::Number(1000, 3)) << "the unit on the track earns, nothing takes";
    EXPECT_EQ(TextOf(game::CoinManager::Instance()->moneyText), money.ToString());
}

// The row's name ends the test's name, as in
// Save/StoredValues.ReadAsAValueTheGameCanUseWithOneLogLine/BonusHuge, so it must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Save, StoredValues, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A count below what the claimed tiers took would show negative progress: it reads as exactly that.
TEST_F(StoredValues, AnAchievementCountBelowItsClaimedTiersShowsNoNegativeProgress) {
    // Index 1 means that the first tier, worth 10, has been claimed. A count of 3 would leave 3 -
    // 10 = -7 towards the next tier, so the count is raised to 10 and the row shows 0 of 25.
    Seed(AchievementKey(game::keys::AchievementCurrentRewardIndex), 1);
    Seed(AchievementKey(game::keys::AchievementCurrentCount), 3);
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(OpenGame());
    EXPECT_EQ(AchievementProgress(), "(0/25)");
    EXPECT_EQ(AchievementCount(), "10");
    // The line names the stored 3 and not the 10 that replaces it.
    EXPECT_EQ(log.Count(AchievementKey(game::keys::AchievementCurrentCount) + " = 3"), 1u);
}

}  // namespace
