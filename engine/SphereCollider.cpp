#include "engine/SphereCollider.h"

#include "engine/GameObject.h"

namespace engine {

Vec3 SphereCollider::WorldCenter() const {
    return GetTransform().Position() + center;
}

}  // namespace engine
