/*
 * Tests a collider's box against a point or another box, and enters the collider in the engine's
 * 2D physics while it is enabled. A point is brought into the box's local space, whereas two boxes
 * are both taken to world space and compared by their corners.
 */
#include "engine/physics/Collider2D.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
struct Box {
    std::array<Vec2, 4> corners;
};
// Corners run around the box from local lower left, so neighbours in the array share an edge,
// which Separated relies on. Size (2, 1) with offset (1, 0) spans x 0..2 and y -0.5..0.5 before
// the transform.
Box WorldBox(const Collider2D& c) {
    const Transform& t = c.GetGameObject().GetTransform();
    Vec2 h = c.size * 0.5f;
    Vec2 o = c.offset;
    Box b;
    const Vec2 local[4] = {
        {o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}};
    for (int i = 0; i < 4; ++i) b.corners[i] = t.TransformPoint(Vec3(local[i])).XY();
    return b;
}
// Separating axis test on the two boxes' edge normals.
bool Separated(const Box& a, const Box& b) {
    for (const Box* box : {&a, &b}) {
        // Two edges per box are enough, since opposite edges are parallel.
        for (int i = 0; i < 2; ++i) {
            Vec2 e = box->corners[i + 1] - box->corners[i];
            // Left unnormalised: both boxes' projections are scaled alike, so the comparison
            // holds.
            Vec2 axis{-e.y, e.x};
            float aMin = INFINITY, aMax = -INFINITY, bMin = INFINITY, bMax = -INFINITY;
            for (const Vec2& p : a.corners) {
                float d = Vec2::Dot(p, axis);
                aMin = std::fmin(aMin, d);
                aMax = std::fmax(aMax, d);
            }
            for (const Vec2& p : b.corners) {
                float d = Vec2::Dot(p, axis);
                bMin = std::fmin(bMin, d);
                bMax = std::fmax(bMax, d);
            }
            // Strict, so boxes that merely share an edge count as overlapping.
            if (aMax < bMin || bMax < aMin) return true;
        }
    }
    return false;
}
}  // namespace

bool Collider2D::OverlapPoint(Vec2 world) const {
    Vec3 local = GetGameObject().GetTransform().InverseTransformPoint(Vec3(world));
    Vec2 d = local.XY() - offset;
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return !Separated(WorldBox(*this), WorldBox(other));
}

void Collider2D::OnEnable() {
    Engine::Current().GetPhysics().Register(this);
}
void Collider2D::OnDisable() {
    Engine::Current().GetPhysics().Unregister(this);
}

}  // namespace engine
