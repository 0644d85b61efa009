#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// Finds, at every fixed step, the ball colliders of the loaded scenes that began to touch since the
// last step and tells both objects' collision handlers. A scene with three-dimensional contacts has
// one of these.
class CollisionWorld : public Component {
public:
    void FixedUpdate() override;

private:
    using Pair = std::pair<Ref<SphereCollider>, Ref<SphereCollider>>;

    bool WasTouching(const SphereCollider* a, const SphereCollider* b) const;
    static void Tell(const SphereCollider& self, const SphereCollider& other);

    std::vector<Pair> touching;
};

}  // namespace engine
