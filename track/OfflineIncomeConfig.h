#pragma once
#include <string>

#include "engine/storage/DataFile.h"

namespace game {

// The designer's settings of the offline income.
struct OfflineIncomeConfig {
    static inline const char* const FileName = "offline.json";

    // Appended to the leaving-time key, so that another place could keep its own stamp.
    int placeId = 0;

    // Faults throw engine::DataError naming the file and the field.
    static OfflineIncomeConfig Load(const std::string& dataFolder);
    static OfflineIncomeConfig Read(const engine::DataFile& file);
};

}  // namespace game
