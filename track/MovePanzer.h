#pragma once
#include "core/Number.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"

namespace game {

// Drives a unit on the track round the route for ever, one step per fixed step: straight segments
// at its level's speed, turns along an ellipse around the turn centre, both faster under the speed
// boost. Laps are counted by the finish line, not here.
class MovePanzer : public engine::Component {
public:
    static constexpr float DefaultSpeed = 300;
    // World units per second of straight driving per unit of speed.
    static constexpr float StraightFactor = 0.035f;
    static constexpr int FromLastWayPoint = -1;

    float speed = DefaultSpeed;
    int wayPointIndex = 0;
    float heading = 0;
    float turnRadiusX = 0;
    float turnRadiusY = 0;
    float turnTilt = 0;
    Number costPerLap;
    engine::Ref<engine::TrailRenderer> trail;

    // Switches the trail on while the speed boost runs; never off: a unit keeps it until recalled.
    void RefreshTrail();

    static float CosDeg(float degrees);
    static float SinDeg(float degrees);
    // Where a turn around centre puts a unit at heading h, on the ellipse of semi-axes a and b tilted
    // by tilt degrees.
    static engine::Vec2 EllipsePoint(engine::Vec2 centre, float h, float a, float b, float tilt);

    void Start() override;

private:
    engine::Routine Drive();
    void Advance();
    bool Arrived();
    void SelectSegment();
    // False while the turn's heading has not yet come round to the target's.
    bool Turn(float step);
    void MoveStraight(float step);

    engine::Ref<engine::GameObject> turnCentre;
    engine::Ref<engine::GameObject> target;
    float targetX = 0;
    float targetY = 0;
    bool exactTest = true;
};

}  // namespace game
