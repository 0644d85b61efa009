#pragma once
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Where two bodies touch; the normal points from the other body towards the one told.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
};

// What a body is told when it starts touching another.
struct Collision {
    GameObject* other = nullptr;
    std::vector<ContactPoint> contacts;
};

// A component told when a collider of its object starts touching another.
class ICollisionEnterHandler {
public:
    virtual ~ICollisionEnterHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
