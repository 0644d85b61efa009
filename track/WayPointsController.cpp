/*
 * Turns the route data into scene objects that carry each way point's position and heading. Build
 * appends to the list, so a second call would add the route again.
 */
#include "track/WayPointsController.h"

namespace game {

void WayPointsController::Build(const RouteConfig& route) {
    for (const RouteConfig::Point& p : route.wayPoints) {
        WayPoint point;
        point.wp = GetGameObject().CreateChild(p.name);
        point.wp->GetTransform().SetPosition({p.position.x, p.position.y, 0});
        point.wp->GetTransform().SetEulerAngles({0, 0, p.heading});
        if (p.turns) {
            point.rotator = point.wp->CreateChild("Rotator");
            // Set in world space after the parent is placed and rotated, so the heading does not
            // shift the turn centre.
            point.rotator->GetTransform().SetPosition({p.rotator.x, p.rotator.y, 0});
        }
        wayPoints.push_back(point);
    }
}

}  // namespace game
