/*
 * Checks the achievements table from both sides: the shipped data must load with sound rows, and
 * small hand-written JSON texts must be read exactly or refused. The hand-written cases go through
 * DataFile::Parse and then AchievementsConfig::Read, which gets the unit count to bound the
 * levels. A refusal is a DataError that carries the file name and a message about the fault.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "buildings/AchievementsConfig.h"
#include "scenes/GameData.h"

namespace {
using game::AchievementsConfig;

constexpr int UnitCount = 30;

TEST(RealAchievements, IdsAreDistinctAndEveryRowHasTiersOfARealUnitLevel) {
    const auto data = game::GameData::Load(game::DataFolder());
    // Without this an empty table would pass, since the loop below would check nothing.
    ASSERT_FALSE(data->achievements.rows.empty());
    std::set<int> ids;
    for (const AchievementsConfig::Row& row : data->achievements.rows) {
        // insert reports false in second when the id is already in the set, so the message names
        // the repeated id.
        EXPECT_TRUE(ids.insert(row.achievementId).second) << row.achievementId;
        EXPECT_LT(row.unitLevel, static_cast<int>(data->units.size()));
        EXPECT_FALSE(row.rewards.empty());
    }
}

TEST(GoodAchievements, TiersAreReadInClaimingOrder) {
    const auto file = engine::DataFile::Parse(
        "data/achievements.json",
        R"({"achievements": [{"id": 7, "unitLevel": 29, "tiers": [{"targetCount": 10, "rewardDonate": 5},
                                                                   {"targetCount": 20, "rewardDonate": 9}]}]})");
    const AchievementsConfig c = AchievementsConfig::Read(file, UnitCount);
    ASSERT_EQ(c.rows.size(), 1u);
    EXPECT_EQ(c.rows[0].achievementId, 7);
    // 29 is the highest level accepted with 30 units, as levels count from 0.
    EXPECT_EQ(c.rows[0].unitLevel, 29);
    ASSERT_EQ(c.rows[0].rewards.size(), 2u);
    EXPECT_EQ(c.rows[0].rewards[1].targetCount, 20);
    EXPECT_EQ(c.rows[0].rewards[1].rewardDonate, 9);
}

// One refused input: what becomes the test's name, rows is spliced between the brackets of the
// achievements array, and expected is a fragment of the error message.
struct BadRows {
    const char* what;
    const char* rows;
    const char* expected;
};
class BadAchievements : public ::testing::TestWithParam<BadRows> {};

TEST_P(BadAchievements, AreRefusedWithTheFieldAndTheFault) {
    // Parsed outside the try block, so a JSON text that can't be parsed fails the test instead of
    // passing as a refusal by Read.
    const auto file = engine::DataFile::Parse("data/achievements.json",
                                              std::string(R"({"achievements": [)") + GetParam().rows + "]}");
    try {
        AchievementsConfig::Read(file, UnitCount);
        FAIL() << "accepted";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), "data/achievements.json");
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// The names may hold only letters, digits and underscores and must differ, as GoogleTest requires
// of parameterized tests.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadAchievements,
    ::testing::Values(
        BadRows{"NoTiers", R"({"id": 1, "unitLevel": 0, "tiers": []})", "at least one tier"},
        BadRows{"LevelPastTheTable",
                R"({"id": 1, "unitLevel": 30, "tiers": [{"targetCount": 1, "rewardDonate": 1}]})",
                "levels 0 to 29"},
        BadRows{"SameId",
                R"({"id": 1, "unitLevel": 0, "tiers": [{"targetCount": 1, "rewardDonate": 1}]},
                   {"id": 1, "unitLevel": 2, "tiers": [{"targetCount": 1, "rewardDonate": 1}]})",
                "id 1 is used"},
        BadRows{"EmptyTier", R"({"id": 1, "unitLevel": 0, "tiers": [{"targetCount": 0, "rewardDonate": 1}]})",
                "at least 1"},
        BadRows{"Misspelt", R"({"id": 1, "level": 0, "tiers": [{"targetCount": 1, "rewardDonate": 1}]})",
                "unknown field 'level'"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
