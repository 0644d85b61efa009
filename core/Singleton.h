#pragma once
#include <string>

#include "core/TypeName.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace game {

// Base of the game's managers: T::Instance() returns the scene's instance of T, creating an object
// named "(singleton) T" with a fresh T when no active one exists. A cached instance that has been
// destroyed counts as absent, so the first access after a scene load finds the new scene's one.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        auto& engine = engine::Engine::Current();
        instance = engine.FindObjectOfType<T>();
        if (!instance) {
            engine::GameObject* object = engine.CreateObject("(singleton) " + TypeName<T>());
            instance = object->AddComponent<T>();
        }
        return instance.Get();
    }

    // The cached instance, if any, without searching or creating.
    static T* CachedInstance() { return instance.Get(); }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace game
