/*
 * Keeps the shared list of enabled balls in step with OnEnable and OnDisable.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"

namespace engine {

// The offset is added as is, without the object's rotation or scale.
Vec3 SphereCollider::WorldCenter() const {
    return GetTransform().Position() + center;
}

EnabledList<SphereCollider>& SphereCollider::Enabled() {
    static EnabledList<SphereCollider> enabled;
    return enabled;
}

void SphereCollider::OnEnable() {
    Enabled().Add(this);
}

void SphereCollider::OnDisable() {
    Enabled().Remove(this);
}

}  // namespace engine
