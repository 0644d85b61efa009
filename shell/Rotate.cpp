/*
 * Advances a stored copy of the Euler angles, read once at Start, and writes it back every frame.
 */
#include "shell/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Rotate::Start() {
    angles = GetTransform().EulerAngles();
}

void Rotate::Update() {
    angles.y += engine::Time::DeltaTime() * DegreesPerSecond;
    GetTransform().SetEulerAngles(angles);
}

}  // namespace game
