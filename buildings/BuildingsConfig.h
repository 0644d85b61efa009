#pragma once
#include <string>
#include <vector>

#include "core/LocElement.h"
#include "core/Number.h"
#include "engine/storage/DataFile.h"

namespace game {

// The designer's table of the buildings: per building its name and, per level, the look, the line
// saying what the next level gives and the price of the next step.
struct BuildingsConfig {
    static inline const char* const FileName = "buildings.json";

    struct Level {
        std::string sprite;
        // Text key of what the next step gives (or of the top level's line).
        std::string gives;
        // Of the next step; the top level has none.
        Number price;
        // The storage's cap on counted absence at this level.
        int offlineHours = 0;
    };
    struct Building {
        std::string name;
        // Index = level, 0 (not built) .. the top level.
        std::vector<Level> levels;
        int MaxLevel() const { return static_cast<int>(levels.size()) - 1; }
    };
    // The rating hall has one look and no levels.
    struct Placeholder {
        std::string name;
        std::string sprite;
        std::string gives;
    };

    Building garage;
    Building storage;
    Building boosts;
    Building roulette;
    Building mission;
    Placeholder rating;

    // Faults throw engine::DataError naming the file, the entry and the fault; every text must be a
    // key of the text table.
    static BuildingsConfig Load(const std::string& dataFolder, const std::vector<LocElement>& texts);
    static BuildingsConfig Read(const engine::DataFile& file, const std::vector<LocElement>& texts);
};

}  // namespace game
