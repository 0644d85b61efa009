/*
 * Checks the list of daily missions as shipped, then the reader's defaults and refusals on JSON
 * texts written here. For the refusals a valid first mission is joined with one second entry, and
 * MissionsConfig::Read must throw a DataError that names the file and holds the expected words.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "buildings/MissionsConfig.h"
#include "core/LocalizationBase.h"
#include "scenes/GameData.h"

namespace {
using game::MissionsConfig;

TEST(RealMissions, KeysAreDistinctEveryKindIsOfferedAndEveryTitleHasBothLanguages) {
    const auto data = game::GameData::Load(game::DataFolder());
    std::set<std::string> texts;
    // Only titles with text in both languages count as present.
    for (const game::LocElement& e : data->texts)
        if (!e.rusText.empty() && !e.engText.empty()) texts.insert(e.key);
    std::set<std::string> keys;
    std::set<MissionsConfig::Kind> kinds;
    for (const MissionsConfig::Mission& m : data->missions.missions) {
        // insert() reports false for a key already in the set, which is how a duplicate is caught.
        // Keys must differ because each mission's count and claim mark are stored under its key.
        EXPECT_TRUE(keys.insert(m.missionKey).second) << m.missionKey;
        EXPECT_TRUE(texts.count(m.title)) << m.title;
        kinds.insert(m.kind);
    }
    // The kinds are Ads, Buy, Merge and MaxBoost; a set of four means that none is missing from
    // the list.
    EXPECT_EQ(kinds.size(), 4u);
}

TEST(GoodMissions, APremiumMissionWithoutAnAmountPaysFive) {
    const auto file = engine::DataFile::Parse(
        "data/missions.json",
        R"({"missions": [{"kind": "ads", "missionKey": "A", "title": "t", "targetCount": 3, "rewardKind": "premium"},
                         {"kind": "maxBoost", "missionKey": "B", "title": "t", "targetCount": 1, "rewardKind": "coins"}]})");
    const MissionsConfig c = MissionsConfig::Read(file, {{"t", "т", "t"}});
    ASSERT_EQ(c.missions.size(), 2u);
    // The first mission names no rewardAmount, so 5 is the reader's default for premium.
    EXPECT_EQ(c.missions[0].rewardAmount, 5);
    EXPECT_EQ(c.missions[0].targetCount, 3);
    EXPECT_EQ(c.missions[1].kind, MissionsConfig::Kind::MaxBoost);
    EXPECT_EQ(c.missions[1].rewardKind, game::MissionRewardKind::Coins);
}

// A mission list the start must refuse, and words its message must hold.
struct BadList {
    const char* what;
    // The entry placed after the valid one; an empty text means there is no second entry at all.
    const char* second;
    const char* expected;
};
class BadMissions : public ::testing::TestWithParam<BadList> {};

// Valid by itself, with the key M. A refusal must therefore come from the second entry, from its
// clash with M, or from this entry standing alone.
constexpr const char* First =
    R"({"kind": "merge", "missionKey": "M", "title": "t", "targetCount": 5, "rewardKind": "coins"})";

TEST_P(BadMissions, AreRefusedWithTheFieldAndTheFault) {
    const std::string second = GetParam().second;
    const std::string text =
        std::string(R"({"missions": [)") + First + (second.empty() ? "" : ", " + second) + "]}";
    const auto file = engine::DataFile::Parse("data/missions.json", text);
    try {
        MissionsConfig::Read(file, {{"t", "т", "t"}});
        // Runs only if Read returned without throwing.
        FAIL() << "accepted";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(e.File(), "data/missions.json");
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// Each entry breaks one rule. SameKey differs from the first mission in its kind and is still
// refused, since the key alone decides. CoinsWithAmount is refused because a coins reward takes no
// amount of its own: it pays an hour of income. Misspelt must name the unknown field 'target'
// rather than the missing targetCount.
INSTANTIATE_TEST_SUITE_P(
    Lists, BadMissions,
    ::testing::Values(
        BadList{"OnlyOne", "", "at least two"},
        BadList{
            "SameKey",
            R"({"kind": "buy", "missionKey": "M", "title": "t", "targetCount": 5, "rewardKind": "coins"})",
            "'M' is used"},
        BadList{
            "UnknownKind",
            R"({"kind": "wheel", "missionKey": "N", "title": "t", "targetCount": 5, "rewardKind": "coins"})",
            "'wheel' is none of"},
        BadList{
            "NoTarget",
            R"({"kind": "buy", "missionKey": "N", "title": "t", "targetCount": 0, "rewardKind": "coins"})",
            "at least 1"},
        BadList{
            "FreePremium",
            R"({"kind": "buy", "missionKey": "N", "title": "t", "targetCount": 2, "rewardKind": "premium", "rewardAmount": 0})",
            "at least 1"},
        BadList{
            "CoinsWithAmount",
            R"({"kind": "buy", "missionKey": "N", "title": "t", "targetCount": 2, "rewardKind": "coins", "rewardAmount": 3})",
            "hour of income"},
        BadList{"Misspelt",
                R"({"kind": "buy", "missionKey": "N", "title": "t", "target": 2, "rewardKind": "coins"})",
                "unknown field 'target'"},
        BadList{"EmptyKey",
                R"({"kind": "buy", "missionKey": "", "title": "t", "targetCount": 2, "rewardKind": "coins"})",
                "can't be empty"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
