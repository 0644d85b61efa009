/*
 * Moves a unit from way point to way point, with Drive calling Advance once per fixed step.
 * Advance selects the next segment on arrival, then turns the unit along the ellipse or pulls it
 * straight towards the target. SelectSegment sets the turn centre and the target fields together,
 * and the other methods rely on them matching.
 */
#include "track/MovePanzer.h"

#include <cmath>
#include <numbers>

#include "boosters/BoosterController.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "track/WayPointsController.h"

namespace game {
namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180;
constexpr float Thousand = 1000;

float Round3(float v) {
    return std::nearbyint(v * Thousand) / Thousand;
}

bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

float SpeedBoost() {
    return BoosterController::Instance()->speedBoost.multiplier;
}
}  // namespace

float MovePanzer::CosDeg(float degrees) {
    return std::cos(degrees * DegToRad);
}
float MovePanzer::SinDeg(float degrees) {
    return std::sin(degrees * DegToRad);
}

// With a = 3, b = 2 and no tilt, heading 90 gives the point 2 above the centre; a tilt of 90 with
// heading 0 gives the point 3 above it.
engine::Vec2 MovePanzer::EllipsePoint(engine::Vec2 centre, float h, float a, float b, float tilt) {
    const float ch = CosDeg(h), sh = SinDeg(h);
    const float cp = CosDeg(tilt), sp = SinDeg(tilt);
    return {centre.x + a * ch * cp - b * sh * sp, centre.y + a * ch * sp + b * sh * cp};
}

void MovePanzer::Start() {
    StartRoutine(Drive());
    // Covers a boost already running when the unit starts; the listener handles later changes.
    RefreshTrail();
    BoosterController::Instance()->GetOnBoostChanged().AddListener(*this, [this] { RefreshTrail(); });
}

void MovePanzer::RefreshTrail() {
    if (trail && BoosterController::Instance()->speedBoost.isActive) trail->SetEnabled(true);
}

engine::Routine MovePanzer::Drive() {
    SelectSegment();
    for (;;) {
        Advance();
        co_await engine::FixedStep{};
    }
}

void MovePanzer::SelectSegment() {
    const auto& points = WayPointsController::Instance()->wayPoints;
    turnCentre = points[wayPointIndex].rotator;
    // After the last way point the index becomes -1, so the next target is point 0 and the
    // following arrival raises the index to 0. The turn centre must be read before this, while the
    // index is still valid.
    if (wayPointIndex == static_cast<int>(points.size()) - 1) wayPointIndex = FromLastWayPoint;
    target = points[wayPointIndex + 1].wp;
    const engine::Vec3 p = target->GetTransform().Position();
    targetX = Round3(p.x);
    targetY = Round3(p.y);
    exactTest = true;
}

bool MovePanzer::Arrived() {
    const engine::Vec3 p = GetTransform().Position();
    const bool exact = exactTest;
    // Only the first test of a segment uses the unrounded position, so a unit merely close to the
    // new target doesn't skip the segment at once.
    exactTest = false;
    if (exact) return p.x == targetX && p.y == targetY;
    return Round3(p.x) == targetX && Round3(p.y) == targetY;
}

// The route's data keeps way points apart, so arrivals chain at most once round the loop.
void MovePanzer::Advance() {
    while (Arrived()) {
        // The turn centre still belongs to the segment just finished, so this must come before
        // SelectSegment.
        if (turnCentre) GetTransform().SetRotation(target->GetTransform().Rotation());
        ++wayPointIndex;
        SelectSegment();
    }
    const float dt = engine::Time::FixedDeltaTime() * SpeedBoost();
    // Turn puts the unit back on the ellipse each step, so the gap left to the target once the
    // heading matches must fit in one straight step.
    if (turnCentre && !Turn(dt * speed)) return;
    MoveStraight(dt * speed * StraightFactor);
}

bool MovePanzer::Turn(float maxDegrees) {
    engine::Transform& t = GetTransform();
    const engine::Quaternion goal = target->GetTransform().Rotation();
    const float goalAngle = target->GetTransform().EulerAngles().z;
    if (!SameRotation(t.Rotation(), goal)) {
        const float current = t.EulerAngles().z;
        // The shorter way round: from 350 to 10 is +20, so a limit of 6 gives 356.
        const float delta = engine::Mathf::DeltaAngle(current, goalAngle);
        if (std::fabs(delta) <= maxDegrees)
            t.SetRotation(goal);
        else
            t.SetEulerAngles({0, 0, current + std::copysign(maxDegrees, delta)});
    }
    heading = t.EulerAngles().z;
    const engine::Vec3 c = turnCentre->GetTransform().Position();
    const engine::Vec2 p = EllipsePoint({c.x, c.y}, heading, turnRadiusX, turnRadiusY, turnTilt);
    t.SetPosition({p.x, p.y, 0});
    return std::nearbyint(heading) == std::nearbyint(goalAngle);
}

void MovePanzer::MoveStraight(float step) {
    engine::Transform& t = GetTransform();
    t.SetPosition(engine::Vec3::MoveTowards(t.Position(), target->GetTransform().Position(), step));
}

}  // namespace game
