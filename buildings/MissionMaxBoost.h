#pragma once
#include "buildings/MissionDaily.h"

namespace game {

// Counts every speed boost pushed past its cap.
class MissionMaxBoost : public MissionDaily {
protected:
    engine::Event<>& CountedEvent() override;
};

}  // namespace game
