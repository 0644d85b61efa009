/*
 * Reads the achievement rows from their data file and checks them so that the rows can be used
 * without further tests. Read takes the rows one by one through ReadRow and ReadTier, and itself
 * keeps the one rule that spans rows, that no id occurs twice.
 */
#include "buildings/AchievementsConfig.h"

#include <set>

#include "core/DataChecks.h"

namespace game {
namespace {
constexpr const char* AchievementsField = "achievements";
constexpr const char* IdField = "id";
constexpr const char* LevelField = "unitLevel";
constexpr const char* TiersField = "tiers";
constexpr const char* TargetField = "targetCount";
constexpr const char* RewardField = "rewardDonate";
// The id ends stored keys; a few rows are all the window shows.
constexpr int MaxId = 999;
// More units of one level than a player ever merges.
constexpr int MaxTargetCount = 100000;

AchievementsReward ReadTier(const engine::DataEntry& entry) {
    entry.RefuseUnknownFields({TargetField, RewardField});
    // The lower bound of 1 matters beyond design: AchievementsMission divides by the target to
    // fill its progress bar.
    return {AtMost(entry, TargetField, AtLeast(entry, TargetField, 1), MaxTargetCount),
            AtMost(entry, RewardField, AtLeast(entry, RewardField, 1), MaxPremiumAmount)};
}

AchievementsConfig::Row ReadRow(const engine::DataEntry& entry, int unitCount) {
    entry.RefuseUnknownFields({IdField, LevelField, TiersField});
    AchievementsConfig::Row row;
    row.achievementId = AtMost(entry, IdField, AtLeast(entry, IdField, 0), MaxId);
    row.unitLevel = AtLeast(entry, LevelField, 0);
    // Levels count from 0, so with 40 units the highest level allowed is 39.
    if (row.unitLevel >= unitCount)
        entry.Field(LevelField)
            .Fail("the unit table has levels 0 to " + std::to_string(unitCount - 1) + " only");
    const std::vector<engine::DataEntry> tiers = entry.Items(TiersField);
    // A row without tiers would count as fully claimed from the start, as its reward index 0
    // already equals the tier count.
    if (tiers.empty()) entry.Field(TiersField).Fail("needs at least one tier");
    for (const engine::DataEntry& tier : tiers) row.rewards.push_back(ReadTier(tier));
    return row;
}
}  // namespace

AchievementsConfig AchievementsConfig::Load(const std::string& dataFolder, int unitCount) {
    return Read(engine::DataFile::Load(dataFolder, FileName), unitCount);
}

AchievementsConfig AchievementsConfig::Read(const engine::DataFile& file, int unitCount) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({AchievementsField});
    AchievementsConfig c;
    std::set<int> seenIds;
    for (const engine::DataEntry& entry : root.Items(AchievementsField)) {
        c.rows.push_back(ReadRow(entry, unitCount));
        const int id = c.rows.back().achievementId;
        // insert reports false for an id already in the set. Two rows with one id would share
        // their saved count and reward index.
        if (!seenIds.insert(id).second)
            entry.Field(IdField).Fail("id " + std::to_string(id) + " is used by another row");
    }
    return c;
}

}  // namespace game
