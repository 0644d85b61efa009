#pragma once
#include "buildings/MissionDaily.h"

namespace game {

// Counts every unit bought in the shop or the quick-buy panel.
class Mission5Buy : public MissionDaily {
protected:
    engine::Event<>& CountedEvent() override;
};

}  // namespace game
