/*
 * Flies its object from pointA to pointB as the sum of three parts: a straight line, a sine bulge
 * and a sideways dodge. StartFlight fixes the bulge direction and path length once, so it must run
 * before StepFlight, which rereads the points and obstacle each frame.
 */
#include "track/ArcSin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace game {
namespace {
engine::Vec3 PositionOf(const engine::Ref<engine::GameObject>& o) {
    return o->GetTransform().Position();
}
}  // namespace

// The foot may lie outside the segment, and a and b must differ. For a = (0,0,0), b = (10,0,0), c
// = (3,4,0) the factor is 30 / 100, giving (3,0,0).
engine::Vec3 ArcSin::ProjectOnLine(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, bool flat) {
    if (flat) a.y = b.y = c.y;
    const engine::Vec3 ab = b - a;
    return a + ab * (engine::Vec3::Dot(c - a, ab) / ab.SqrMagnitude());
}

void ArcSin::Update() {
    if (engine::Engine::Current().GetInput().GetKeyDown(engine::Key::Space)) StartFlight();
    if (flying) StepFlight();
}

void ArcSin::StartFlight() {
    progress = 0;
    flying = true;
    const engine::Vec3 o = PositionOf(obstacle);
    arcDirection = (ProjectOnLine(PositionOf(pointA), PositionOf(pointB), o, false) - o).Normalized();
    pathLength = engine::Vec3::Distance(PositionOf(pointA), PositionOf(pointB));
    dodgeOffset = {};
}

// Pushes away from the obstacle on the side of the line it is on.
engine::Vec3 ArcSin::DesiredOffset(engine::Vec3 at) const {
    const engine::Vec3 o = PositionOf(obstacle);
    const float d = engine::Vec3::Distance(o, at);
    if (d > dodgeRadius) return {};
    // A sideways reference: angles to it above or below 90 degrees tell the two sides of the path
    // apart. When obstacle and arc lie on the same side, the push is reversed.
    const engine::Vec3 q =
        engine::Quaternion::Euler(0, RightAngle, 0) * (PositionOf(pointB) - PositionOf(pointA));
    const engine::Vec3 desired = arcDirection * (dodgeRadius - d);
    const float toObstacle = engine::Vec3::Angle(q, o - at);
    const float toArc = engine::Vec3::Angle(q, arcDirection);
    const bool reverse =
        (toObstacle > RightAngle && toArc > RightAngle) || (toObstacle <= RightAngle && toArc < RightAngle);
    return reverse ? -desired : desired;
}

void ArcSin::StepFlight() {
    // Tested before progress advances, so the frame at exactly 1 still places the object; the
    // clamp below makes that exact value certain.
    if (progress == 1) flying = false;
    engine::Transform& t = GetTransform();
    const engine::Vec3 desired = DesiredOffset(t.Position());
    const float bulge = std::sin(progress * std::numbers::pi_v<float>);
    const engine::Vec3 base = engine::Vec3::Lerp(PositionOf(pointA), PositionOf(pointB), progress) +
                              arcDirection * (bulge * arcHeight);
    const float dt = engine::Time::DeltaTime();
    dodgeOffset = dodgeOffset + (desired - dodgeOffset).Normalized() * (flightSpeed * dt);
    t.SetPosition(base + dodgeOffset);
    // Dividing by the length keeps the speed even: 10 units at speed 1 take 10 seconds.
    progress = std::clamp(progress + flightSpeed / pathLength * dt, 0.0f, 1.0f);
}

}  // namespace game
