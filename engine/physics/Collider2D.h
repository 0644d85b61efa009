#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// A 2D box in the object's local space (offset and size before the transform). Enabled colliders on
// active objects take pointer hits; triggers report overlaps with colliders that move with a body.
class Collider2D : public Component {
public:
    Vec2 offset{};
    Vec2 size{1, 1};
    bool isTrigger = false;

    bool OverlapPoint(Vec2 world) const;
    bool Overlaps(const Collider2D& other) const;

    void OnEnable() override;
    void OnDisable() override;

    // Registration order, for stable hit tests.
    uint64_t serial = 0;
};

using BoxCollider2D = Collider2D;

// Marks an object whose colliders move (kinematically); trigger contacts need one on either side.
class Rigidbody2D : public Component {};

}  // namespace engine
