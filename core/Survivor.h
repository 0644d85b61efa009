#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace game {

// The first copy of a component lives on across scene loads; a copy that starts while it is alive
// (a reloaded scene builds one again) destroys its own object. Says whether self is the one kept.
template <class T>
bool KeepFirstAcrossLoads(T& self, engine::Ref<T>& first) {
    engine::Engine& engine = engine::Engine::Current();
    if (first && first.Get() != &self) {
        engine.Destroy(&self.GetGameObject());
        return false;
    }
    first = &self;
    engine.DontDestroyOnLoad(&self.GetGameObject());
    return true;
}

}  // namespace game
