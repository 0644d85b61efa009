/*
 * Keeps the list of enabled 2D colliders, picks the topmost one under a point, and turns overlaps
 * into trigger enter and exit calls. Each collider's serial identifies it in the remembered pairs
 * and breaks ties in hit tests. Registering or unregistering invalidates the cached live list,
 * which the next DetectTriggers then rebuilds.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Execute.h"
#include "engine/core/GameObject.h"
#include "engine/core/SortingLayers.h"

namespace engine {
namespace {
// The first Sortable among the object's components decides; an object without one sorts as order 0
// on the Default layer.
std::tuple<int, int> SortKey(const Collider2D& c) {
    for (const auto& comp : c.GetGameObject().Components())
        if (auto* s = dynamic_cast<const Sortable*>(comp.get()))
            return {SortingLayers::IndexOf(s->SortingLayerName()), s->SortingOrder()};
    return {SortingLayers::IndexOf("Default"), 0};
}
bool Moves(const Collider2D& c) {
    return c.GetGameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
}
void Tell(GameObject& target, Collider2D& other, bool enter) {
    Execute<Component>(&target, [&](Component& c) {
        if (enter)
            c.OnTriggerEnter2D(other);
        else
            c.OnTriggerExit2D(other);
    });
}
}  // namespace

void Physics2D::Register(Collider2D* c) {
    // Given once and kept when the collider is enabled again, so its tie-break rank and pair keys
    // stay the same. 0 means not yet numbered, hence the increment before use.
    if (c->serial == 0) c->serial = ++nextSerial;
    colliders.emplace_back(c);
    liveVersion = ~uint64_t{0};
}

void Physics2D::Unregister(Collider2D* c) {
    // Also sweeps out references whose collider is gone.
    std::erase_if(colliders, [c](const Ref<Collider2D>& r) { return !r || r.Get() == c; });
    liveVersion = ~uint64_t{0};
}

Collider2D* Physics2D::HitTest(Vec2 world) const {
    Collider2D* best = nullptr;
    std::tuple<int, int, float, uint64_t> bestKey{};
    for (const auto& r : colliders) {
        Collider2D* c = r.Get();
        if (!c || !c->IsActiveAndEnabled() || !c->OverlapPoint(world)) continue;
        auto [layer, order] = SortKey(*c);
        // Higher layer and order win; then the object nearer the camera (smaller z); then the later one.
        std::tuple<int, int, float, uint64_t> key{layer, order, -c->GetTransform().Position().z, c->serial};
        // Without the test of best, a first hit with a negative order could lose to the all-zero
        // starting key. Since z is negated, z = -2 yields 2 and beats z = 0.
        if (!best || key > bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

void Physics2D::DetectTriggers(uint64_t structureVersion) {
    if (liveVersion != structureVersion) {
        live.clear();
        for (const auto& r : colliders)
            if (Collider2D* c = r.Get(); c && c->IsActiveAndEnabled()) live.push_back({c, Moves(*c)});
        liveVersion = structureVersion;
    }

    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered;
    for (const Live& t : live) {
        if (!t.c->isTrigger) continue;
        for (const Live& o : live) {
            // Skips the collider itself, pairs in which neither side moves, and colliders of the
            // same object.
            if (o.c == t.c || (!t.moves && !o.moves) || &o.c->GetGameObject() == &t.c->GetGameObject())
                continue;
            // Two triggers meet twice in these loops; with serials 3 and 7 the pair is handled
            // when t is 3 and skipped when t is 7.
            if (o.c->isTrigger && o.c->serial < t.c->serial) continue;  // trigger pairs once
            if (!t.c->Overlaps(*o.c)) continue;
            // Lower serial first, so a pair has the same key whichever side is the trigger.
            auto key = std::minmax(t.c->serial, o.c->serial);
            now.insert(key);
            if (!touching.count(key)) entered.emplace_back(t.c, o.c);
        }
    }
    std::vector<std::pair<uint64_t, uint64_t>> left;
    for (const auto& key : touching)
        if (!now.count(key)) left.push_back(key);
    // Settled before the callbacks run; left and entered already hold the differences from the
    // previous step.
    touching = std::move(now);

    for (auto& [a, b] : entered) {
        if (a && b) Tell(a->GetGameObject(), *b, true);
        if (a && b) Tell(b->GetGameObject(), *a, true);
    }
    // The keys hold only serials, so finding the colliders again takes a scan over all live pairs,
    // which most steps can skip.
    if (left.empty()) return;
    for (const Live& x : live)
        for (const Live& y : live)
            if (x.c->serial < y.c->serial &&
                std::find(left.begin(), left.end(), std::pair{x.c->serial, y.c->serial}) != left.end()) {
                Ref<Collider2D> rx(x.c), ry(y.c);
                if (rx && ry) Tell(rx->GetGameObject(), *ry, false);
                if (rx && ry) Tell(ry->GetGameObject(), *rx, false);
            }
}

}  // namespace engine
