#pragma once
#include "buildings/MissionDaily.h"

namespace game {

// Counts every merge on the board.
class Mission5Merge : public MissionDaily {
protected:
    engine::Event<>& CountedEvent() override;
};

}  // namespace game
