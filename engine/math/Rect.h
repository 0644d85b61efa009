#pragma once
#include "engine/math/Vector.h"

namespace engine {

// An axis-aligned rectangle: x, y is the lower-left corner (y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so that neighbouring rectangles leave no gap for a pointer.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // A point at normalised coordinates (0,0 lower left, 1,1 upper right).
    constexpr Vec2 PointAt(Vec2 normalised) const {
        return {x + width * normalised.x, y + height * normalised.y};
    }
    constexpr bool operator==(const Rect&) const = default;

    // The overlap of two rectangles; empty (zero size) where they don't meet.
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        float lx = a.x > b.x ? a.x : b.x, ly = a.y > b.y ? a.y : b.y;
        float hx = a.Max().x < b.Max().x ? a.Max().x : b.Max().x,
              hy = a.Max().y < b.Max().y ? a.Max().y : b.Max().y;
        return {lx, ly, hx > lx ? hx - lx : 0, hy > ly ? hy - ly : 0};
    }
};

}  // namespace engine
