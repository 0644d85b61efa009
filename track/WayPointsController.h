#pragma once
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "track/RouteConfig.h"

namespace game {

// The track's route: the way points every driving unit follows, in order, round and round.
class WayPointsController : public Singleton<WayPointsController> {
public:
    struct WayPoint {
        // Its position is where a unit drives to; its rotation, the heading on arrival after a turn.
        engine::Ref<engine::GameObject> wp;
        // When set, the segment starting here turns around this object's position.
        engine::Ref<engine::GameObject> rotator;
    };

    std::vector<WayPoint> wayPoints;

    // Lays the route's way points and turn centres out as children of this object.
    void Build(const RouteConfig& route);
};

}  // namespace game
