#pragma once
#include <string>
#include <vector>

#include "buildings/AchievementsReward.h"
#include "engine/storage/DataFile.h"

namespace game {

// The designer's achievement rows: per row its storage id, the unit level it counts and its tiers.
struct AchievementsConfig {
    static inline const char* const FileName = "achievements.json";

    struct Row {
        int achievementId = 0;
        int unitLevel = 0;
        std::vector<AchievementsReward> rewards;
    };

    std::vector<Row> rows;

    // Faults throw engine::DataError naming the file, the entry and the fault. unitCount bounds the
    // unit levels a row may count.
    static AchievementsConfig Load(const std::string& dataFolder, int unitCount);
    static AchievementsConfig Read(const engine::DataFile& file, int unitCount);
};

}  // namespace game
