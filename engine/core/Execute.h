#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// Every active and enabled component of kind H on the object receives the call. The components are
// listed first, so a handler may add, disable or destroy components on the way.
template <class H, class F>
void Execute(GameObject* target, F&& call) {
    if (!target) return;
    std::vector<Ref<Component>> comps;
    for (const auto& c : target->Components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) call(*h);
    }
}

}  // namespace engine
