/*
 * Keeps the object tree: who owns whom, which objects are active, and where each stands among its
 * siblings. A parent owns its children and a scene owns its roots, so moving an object means
 * handing its unique_ptr from one list to another. Changes of the tree are reported to the current
 * engine, if there is one, which drops its cached look-ups and wakes or disables components.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name(std::move(name)), scene(scene), transform(*this) {}

GameObject::~GameObject() {
    // Children go first so that nothing below outlives its parent.
    children.clear();
    components.clear();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

// Only a change of the effective state is reported. Switching on a child of an inactive parent
// compares false with false and calls nothing; its components wake when the parent is activated.
void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    bool was = ActiveInHierarchy();
    activeSelf = value;
    RefreshActivation(was);
}

void GameObject::RefreshActivation(bool wasActive) {
    bool now = ActiveInHierarchy();
    if (now != wasActive && Engine::HasCurrent()) Engine::Current().OnActivationChanged(*this, now);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) return;  // never under its own descendant
    // Read before the links change, because the world pose depends on the parent. Scale is not
    // kept, so the object's world size may change.
    Vec3 worldPos = transform.Position();
    Quaternion worldRot = transform.Rotation();
    bool was = ActiveInHierarchy();

    // Holds ownership between the two lists; erasing the old entry without it would delete this
    // object.
    std::unique_ptr<GameObject> self;
    if (parent) {
        auto it = std::find_if(parent->children.begin(), parent->children.end(),
                               [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        parent->children.erase(it);
    } else {
        self = scene->Take(this);
    }
    parent = newParent;
    if (newParent) {
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->scene = newParent->scene;
            for (const auto& c : o->children) stack.push_back(c.get());
        }
        newParent->children.push_back(std::move(self));
    } else {
        scene->Adopt(std::move(self));
    }
    NoteChange();
    if (worldPositionStays) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    // Comes last, so that OnEnable and OnDisable handlers see the new parent and the restored
    // pose.
    RefreshActivation(was);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    int from = SiblingIndex();
    if (from < 0) return;
    // The index is the position after the move. In A, B, C, D, moving A to 2 first leaves B, C, D
    // and then gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
    NoteChange();
}

// For "a/b" it takes the first child named a, then that child's first child named b. It does not
// go back to try a second a, and an empty path gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

GameObject* GameObject::CreateChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName), scene);
    child->parent = this;
    // A child made under an object awaiting destruction shares its fate: look-ups skip it and
    // components added to it are not woken.
    child->pendingDestroy = pendingDestroy;
    GameObject* raw = child.get();
    children.push_back(std::move(child));
    NoteChange();
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    // Set before the engine is told, since Awake and OnEnable may run inside that call and need
    // the owner.
    c->owner = this;
    Component& ref = *c;
    components.push_back(std::move(c));
    if (Engine::HasCurrent()) Engine::Current().OnComponentAdded(ref);
}

void NoteChange() {
    if (Engine::HasCurrent()) Engine::Current().NoteStructureChange();
}

}  // namespace engine
