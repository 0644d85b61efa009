#pragma once
#include <string>

#include "core/Number.h"
#include "engine/storage/DataFile.h"

namespace game {

// What a new game starts with.
struct EconomyConfig {
    static inline const char* const FileName = "economy.json";

    Number startMoney;
    int startPremium = 0;

    // Faults throw engine::DataError naming the file and the field.
    static EconomyConfig Load(const std::string& dataFolder);
    static EconomyConfig Read(const engine::DataFile& file);
};

}  // namespace game
