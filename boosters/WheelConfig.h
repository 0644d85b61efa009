#pragma once
#include <string>
#include <vector>

#include "boosters/WheelPrize.h"
#include "core/LocElement.h"
#include "engine/storage/DataFile.h"

namespace game {

// The designer's wheel of fortune: the spin's easing, the price of an attempt, and per grade
// (bronze, silver, golden) the pictures, the title and the prize of every sector.
struct WheelConfig {
    static inline const char* const FileName = "wheel.json";
    static constexpr size_t SectorCount = WheelSectorCount;
    static constexpr size_t GradeCount = 3;

    struct Grade {
        // Key of the text table.
        std::string title;
        // Sprite paths under assets/.
        std::string wheelSprite;
        std::string decorASprite;
        std::string decorBSprite;
        WheelPrizeTable prizes{};
    };

    float spinSpeed = 0;
    int premiumCost = 0;
    std::vector<Grade> grades;

    // Faults throw engine::DataError naming the file, the entry and the field; a title must be a key
    // of the text table.
    static WheelConfig Load(const std::string& dataFolder, const std::vector<LocElement>& texts);
    static WheelConfig Read(const engine::DataFile& file, const std::vector<LocElement>& texts);
};

}  // namespace game
