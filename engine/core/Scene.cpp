/*
 * Holds the owning list of a scene's root objects and moves roots between owners: Take gives one
 * up and Adopt accepts one. Each change to the list calls NoteChange, so that cached look-ups are
 * not trusted afterwards.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject* Scene::CreateObject(std::string objectName) {
    roots.push_back(std::make_unique<GameObject>(std::move(objectName), this));
    NoteChange();
    return roots.back().get();
}

GameObject* Scene::FindRoot(const std::string& objectName) const {
    for (const auto& r : roots)
        if (r->Name() == objectName) return r.get();
    return nullptr;
}

// Returns null and leaves the list unchanged when root is not a root of this scene.
std::unique_ptr<GameObject> Scene::Take(GameObject* root) {
    auto it = std::find_if(roots.begin(), roots.end(), [root](const auto& r) { return r.get() == root; });
    if (it == roots.end()) return nullptr;
    auto owned = std::move(*it);
    roots.erase(it);
    NoteChange();
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
    // Each descendant stores its own scene pointer, so the whole subtree is walked, not just the
    // root. The root must not be null.
    std::vector<GameObject*> stack{root.get()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene = this;
        for (const auto& c : o->children) stack.push_back(c.get());
    }
    roots.push_back(std::move(root));
    NoteChange();
}

}  // namespace engine
