#pragma once
#include <string>
#include <vector>

#include "board/OpenPerLevel.h"
#include "engine/storage/DataFile.h"

namespace game {

// The board's designer data: the rows with their three parts and the slots in each part, the order
// in which rows open, and the free-box interval of a game restarted past level 1.
struct BoardLayout {
    struct Slot {
        int slotId = 0;
        float x = 0;
    };
    struct Part {
        std::vector<Slot> slots;
    };
    struct Layer {
        int layerIndex = 0;
        int defaultState = 1;
        float y = 0;
        std::vector<Part> parts;
    };

    static inline const char* const FileName = "board.json";
    static constexpr int PartsPerLayer = 3;
    static constexpr int LowestState = 1;
    static constexpr int HighestState = 3;

    float boxSpawnInterval = 0;
    std::vector<Layer> layers;
    std::vector<openPerLevel> layerOpenings;

    static BoardLayout Load(const std::string& dataFolder);
    static BoardLayout Read(const engine::DataFile& file);
};

}  // namespace game
