#pragma once
#include <array>

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"

namespace engine {

// Where an interface rectangle is on the screen: its rectangle in its own frame (pivot at the origin)
// and the map from that frame to reference pixels.
struct UiGeometry {
    Affine2D toScreen;
    Rect rect;

    // Screen corners: lower left, lower right, upper right, upper left.
    std::array<Vec2, 4> Corners() const {
        return {toScreen.Apply(rect.Min()), toScreen.Apply({rect.Max().x, rect.y}),
                toScreen.Apply(rect.Max()), toScreen.Apply({rect.x, rect.Max().y})};
    }
    Vec2 ToLocal(Vec2 screen) const { return toScreen.Inverse().Apply(screen); }
    bool Contains(Vec2 screen) const { return toScreen.Determinant() != 0 && rect.Contains(ToLocal(screen)); }
    // The smallest screen rectangle around it.
    Rect Bounds() const {
        auto c = Corners();
        Vec2 lo = c[0], hi = c[0];
        for (const Vec2& p : c) {
            lo = {p.x < lo.x ? p.x : lo.x, p.y < lo.y ? p.y : lo.y};
            hi = {p.x > hi.x ? p.x : hi.x, p.y > hi.y ? p.y : hi.y};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace engine
