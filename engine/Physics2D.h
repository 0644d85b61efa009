#pragma once
#include <set>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Object.h"

namespace engine {

// The enabled colliders of the loaded scenes: pointer hits and trigger contacts.
class Physics2D {
public:
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    // Topmost enabled collider containing the world point (by sorting layer, order, then nearest z).
    Collider2D* HitTest(Vec2 world) const;
    // One fixed step of trigger detection: enter callbacks for pairs that began to overlap.
    void DetectTriggers();
    size_t Count() const { return colliders.size(); }

private:
    std::vector<Ref<Collider2D>> colliders;
    std::set<std::pair<uint64_t, uint64_t>> touching;
    uint64_t nextSerial = 0;
};

}  // namespace engine
