#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"

namespace game {

// A fish that swims at walking pace from one random point near its start to the next, turning
// smoothly towards where it goes; bumping into something sends it off the way the bump points.
class FishMovements : public engine::Component, public engine::ICollisionEnterHandler {
public:
    static constexpr float ArriveDistance = 0.1f;
    static constexpr float UnitsPerSecond = 1;
    static constexpr const char* CollisionMessage = "Collision";

    engine::Vec3 home{};
    float wanderRadius = 0;
    engine::Vec3 target{};

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void PickTarget();
    void SwimTowardsTarget();
};

}  // namespace game
