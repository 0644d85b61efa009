#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Orthographic camera looking down -z; orthographicSize is half the visible height in world units.
class Camera : public Component {
public:
    static constexpr float DefaultOrthographicSize = 9.6f;
    float orthographicSize = DefaultOrthographicSize;

    // The first active and enabled camera of the loaded scenes, or null.
    static Camera* Main();
    // Screen point (reference pixels, origin bottom left) to world point on the plane z = 0.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // World units per reference pixel.
    float UnitsPerPixel() const;
};

}  // namespace engine
