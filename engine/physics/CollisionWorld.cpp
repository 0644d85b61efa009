/*
 * Compares every pair of running, enabled balls at each fixed step and reports the pairs that were
 * not touching at the previous one. The pairs found replace the remembered ones before any handler
 * is called, and each new pair is told twice, once from either side.
 */
#include "engine/physics/CollisionWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Execute.h"
#include "engine/physics/Collision.h"

namespace engine {
namespace {
// Squared distances avoid a root. Balls exactly a reach apart don't overlap: radii of 0.5 touch at
// distance 0.8 (0.64 < 1) but not at 1.
bool Overlap(const SphereCollider& a, const SphereCollider& b) {
    float reach = a.radius + b.radius;
    return Vec3::SqrDistance(a.WorldCenter(), b.WorldCenter()) < reach * reach;
}
}  // namespace

// Matches either order, because a pair's order follows the enabled list, and re-enabling a ball
// can change its place there.
bool CollisionWorld::WasTouching(const SphereCollider* a, const SphereCollider* b) const {
    return std::any_of(touching.begin(), touching.end(), [&](const Pair& p) {
        return (p.first == a && p.second == b) || (p.first == b && p.second == a);
    });
}

void CollisionWorld::Tell(const SphereCollider& self, const SphereCollider& other) {
    Vec3 apart = self.WorldCenter() - other.WorldCenter();
    // Points from other to self, so the contact lies on other's surface: other at the origin with
    // radius 0.5 and self at x = 0.8 give the point x = 0.5. Coinciding centres give a zero normal
    // and other's centre.
    Vec3 normal = apart.Normalized();
    Collision collision{&other.GetGameObject(), {{other.WorldCenter() + normal * other.radius, normal}}};
    Execute<ICollisionEnterHandler>(&self.GetGameObject(),
                                    [&](ICollisionEnterHandler& h) { h.OnCollisionEnter(collision); });
}

void CollisionWorld::FixedUpdate() {
    std::vector<SphereCollider*> bodies;
    const Engine& engine = Engine::Current();
    for (const Ref<SphereCollider>& c : SphereCollider::Enabled().Members())
        if (c && engine.Runs(*c)) bodies.push_back(c.Get());
    std::vector<Pair> now;
    std::vector<std::pair<SphereCollider*, SphereCollider*>> began;
    for (size_t i = 0; i < bodies.size(); ++i)
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            if (!Overlap(*bodies[i], *bodies[j])) continue;
            now.emplace_back(bodies[i], bodies[j]);
            if (!WasTouching(bodies[i], bodies[j])) began.emplace_back(bodies[i], bodies[j]);
        }
    touching = std::move(now);
    // Handlers may move or destroy bodies, so they run once the pairs are settled.
    for (auto& [a, b] : began) {
        Ref<SphereCollider> first(a), second(b);
        if (first && second) Tell(*first, *second);
        // Checked again, as the first call may have destroyed either ball.
        if (first && second) Tell(*second, *first);
    }
}

}  // namespace engine
