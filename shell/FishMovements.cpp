#include "shell/FishMovements.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace game {

using engine::Quaternion;
using engine::Vec3;

void FishMovements::Start() {
    home = GetTransform().Position();
    PickTarget();
}

void FishMovements::PickTarget() {
    target = home + engine::Random::InsideUnitSphere() * wanderRadius;
    target.y = home.y;
}

void FishMovements::Update() {
    if (Vec3::Distance(GetTransform().Position(), target) > ArriveDistance) {
        SwimTowardsTarget();
    } else {
        PickTarget();
    }
}

void FishMovements::SwimTowardsTarget() {
    engine::Transform& t = GetTransform();
    float dt = engine::Time::DeltaTime();
    Vec3 position = Vec3::MoveTowards(t.Position(), target, dt * UnitsPerSecond);
    t.SetPosition(position);
    Vec3 heading = target - position;
    // Landing on the target leaves no direction to face; the fish keeps its turn.
    if (heading.SqrMagnitude() == 0) return;
    t.SetRotation(Quaternion::Slerp(t.Rotation(), Quaternion::LookRotation(heading, {0, 1, 0}), dt));
}

void FishMovements::OnCollisionEnter(const engine::Collision& collision) {
    engine::Log::Debug(CollisionMessage);
    // Measured from the ground's origin, not from home: a bump sends the fish towards the middle.
    for (const engine::ContactPoint& contact : collision.contacts) {
        target = contact.normal * wanderRadius;
        target.y = home.y;
    }
}

}  // namespace game
