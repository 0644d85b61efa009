#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A scene object: a name, a transform, ordered children and components. Owned by its parent or by
// its scene; destroyed only through Engine::Destroy, at the end of the frame.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Runs Awake/OnEnable/OnDisable of the affected components synchronously, inside the call.
    void SetActive(bool value);

    GameObject* Parent() const { return parent; }
    // Moves the object under a new parent (null: to its scene's roots), keeping local placement
    // unless worldPositionStays.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(size_t index) const {
        return index < children.size() ? children[index].get() : nullptr;
    }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Direct child by name, or a path of names joined by "/".
    GameObject* Find(std::string_view path) const;
    // Names from the root to this object joined by "/".
    std::string Path() const;
    GameObject* CreateChild(std::string childName);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) out.push_back(t);
        return out;
    }
    // This object or the nearest ancestor having T.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object or the first descendant (depth first) having T.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (T* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }

    bool IsPendingDestroy() const { return pendingDestroy; }

private:
    friend class Engine;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> c);
    void RefreshActivation(bool wasActive);

    std::string name;
    Scene* scene;
    Transform transform;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool pendingDestroy = false;
    bool destroyed = false;
};

// Tells the current engine, if any, that objects or components changed (its look-up cache is stale).
void NoteChange();

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace engine
