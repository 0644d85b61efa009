#pragma once
#include <string>

#include "engine/storage/DataFile.h"

namespace game {

// The designer's prices of the two boost windows and how often the golden bonus flies.
struct BoostWindowsConfig {
    static inline const char* const FileName = "boosts.json";

    int speedBoostPremiumCost = 0;
    int goldBonusPremiumCost = 0;
    float goldBonusSpawnSeconds = 0;

    // Faults throw engine::DataError naming the file and the field.
    static BoostWindowsConfig Load(const std::string& dataFolder);
    static BoostWindowsConfig Read(const engine::DataFile& file);
};

}  // namespace game
