#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace game::world {

// A sprite in the world at a position in world units (1 unit = 100 reference pixels).
engine::SpriteRenderer* Sprite(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const std::string& path, engine::Vec3 position,
                               const std::string& layer = "Default", int order = 0);

}  // namespace game::world
