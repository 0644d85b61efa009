/*
 * Places the ball in the world and keeps a shared list of the enabled ones.
 */
#include "engine/SphereCollider.h"

#include "engine/GameObject.h"

namespace engine {

Vec3 SphereCollider::WorldCenter() const {
    // The offset is added as it is; the object's rotation and scale do not affect it.
    return GetTransform().Position() + center;
}

std::vector<Ref<SphereCollider>>& SphereCollider::Enabled() {
    static std::vector<Ref<SphereCollider>> enabled;
    return enabled;
}

void SphereCollider::OnEnable() {
    Enabled().emplace_back(this);
}

void SphereCollider::OnDisable() {
    auto& enabled = Enabled();
    // Also drops references that have become empty.
    std::erase_if(enabled, [this](const Ref<SphereCollider>& r) { return !r || r.Get() == this; });
}

}  // namespace engine
