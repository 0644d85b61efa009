#pragma once
#include "buildings/MissionDaily.h"

namespace game {

// Counts every rewarded advert watched to its reward.
class Mission3Ads : public MissionDaily {
protected:
    engine::Event<>& CountedEvent() override;
};

}  // namespace game
