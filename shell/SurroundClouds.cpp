/*
 * Copies the followed object's x and z every frame and keeps the layer's own y; without that
 * object the layer stays put.
 */
#include "shell/SurroundClouds.h"

#include "engine/core/Engine.h"

namespace game {

void SurroundClouds::Start() {
    god = engine::Engine::Current().FindObject(GodName);
}

void SurroundClouds::Update() {
    if (!god) return;
    engine::Vec3 followed = god->GetTransform().Position();
    engine::Transform& t = GetTransform();
    t.SetPosition({followed.x, t.Position().y, followed.z});
}

}  // namespace game
