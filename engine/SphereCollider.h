#pragma once
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

// A ball for three-dimensional contacts, centred on the object's position plus center.
class SphereCollider : public Component {
public:
    float radius = 0.5f;
    Vec3 center{};

    Vec3 WorldCenter() const;
};

}  // namespace engine
