#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {

// A ball for three-dimensional contacts, centred on the object's position plus center.
class SphereCollider : public Component {
public:
    float radius = 0.5f;
    Vec3 center{};

    Vec3 WorldCenter() const;

    // The enabled balls, in the order they were enabled: the collision world reads these every fixed
    // step instead of searching the scenes.
    static EnabledList<SphereCollider>& Enabled();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
