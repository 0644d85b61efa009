#pragma once
#include <string>
#include <vector>

#include "buildings/MissionRewardKind.h"
#include "core/LocElement.h"
#include "engine/storage/DataFile.h"

namespace game {

// The designer's list of daily missions: per mission the event it counts, its storage key, its
// target and what its claim pays.
struct MissionsConfig {
    static inline const char* const FileName = "missions.json";

    // The event a mission counts.
    enum class Kind { Ads, Buy, Merge, MaxBoost };
    struct Mission {
        Kind kind = Kind::Ads;
        std::string missionKey;
        // Text key of the row's title.
        std::string title;
        int targetCount = 1;
        MissionRewardKind rewardKind = MissionRewardKind::Coins;
        int rewardAmount = 0;
    };

    std::vector<Mission> missions;

    // Faults throw engine::DataError naming the file, the entry and the fault; every text must be a
    // key of the text table.
    static MissionsConfig Load(const std::string& dataFolder, const std::vector<LocElement>& texts);
    static MissionsConfig Read(const engine::DataFile& file, const std::vector<LocElement>& texts);
};

}  // namespace game
