#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A set of root objects under one name. The engine keeps the loaded scene and one scene of
// survivors (objects marked to outlive scene loads).
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    GameObject* CreateObject(std::string objectName);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // Root object by name (active or not).
    GameObject* FindRoot(const std::string& objectName) const;

private:
    friend class GameObject;
    friend class Engine;

    std::unique_ptr<GameObject> Take(GameObject* root);
    void Adopt(std::unique_ptr<GameObject> root);

    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// Fills a fresh scene with its objects and components; designer data goes in here.
using SceneBuilder = std::function<void(Scene&)>;
// Fills a fresh object made at run time (a template); all its components exist before any Awake.
using Prefab = std::function<void(GameObject&)>;

}  // namespace engine
