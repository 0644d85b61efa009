#include "shell/Rotate.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void Rotate::Start() {
    angles = GetTransform().EulerAngles();
}

void Rotate::Update() {
    angles.y += engine::Time::DeltaTime() * DegreesPerSecond;
    GetTransform().SetEulerAngles(angles);
}

}  // namespace game
