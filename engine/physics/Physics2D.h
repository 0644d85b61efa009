#pragma once
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// The enabled colliders of the loaded scenes: pointer hits and trigger contacts.
class Physics2D {
public:
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    // Topmost enabled collider containing the world point (by sorting layer, order, then nearest z).
    Collider2D* HitTest(Vec2 world) const;
    // One fixed step of trigger detection: enter callbacks for pairs that began to overlap. Which
    // colliders move (have a body above them) is looked up again only when the structure changed.
    void DetectTriggers(uint64_t structureVersion);
    size_t Count() const { return colliders.size(); }

private:
    struct Live {
        Collider2D* c;
        bool moves;
    };
    std::vector<Ref<Collider2D>> colliders;
    // The enabled colliders and whether each moves, as of liveVersion; kept between steps.
    std::vector<Live> live;
    uint64_t liveVersion = ~uint64_t{0};
    std::set<std::pair<uint64_t, uint64_t>> touching;
    uint64_t nextSerial = 0;
};

}  // namespace engine
