#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace game {

// Developer tool: the space key flies this object from A to B along a sine arc bulging away from
// the obstacle, pushing it aside while it passes close by. Nothing else in the game reads it.
class ArcSin : public engine::Component {
public:
    static constexpr float RightAngle = 90;

    engine::Ref<engine::GameObject> pointA;
    engine::Ref<engine::GameObject> pointB;
    engine::Ref<engine::GameObject> obstacle;
    float arcHeight = 4;
    float dodgeRadius = 2;
    float flightSpeed = 1;
    float progress = 0;
    float pathLength = 0;
    engine::Vec3 arcDirection{};
    engine::Vec3 dodgeOffset{};
    bool flying = false;

    // The foot of c on the line through a and b; flat puts a and b at c's height first.
    static engine::Vec3 ProjectOnLine(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, bool flat);

    void StartFlight();
    void StepFlight();

    void Update() override;

private:
    engine::Vec3 DesiredOffset(engine::Vec3 at) const;
};

}  // namespace game
