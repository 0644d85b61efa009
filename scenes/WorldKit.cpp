/*
 * Creates a sprite object in one call and returns its renderer, so the caller can adjust it
 * further.
 */
#include "scenes/WorldKit.h"

#include "engine/render/Sprite.h"

namespace game::world {

engine::SpriteRenderer* Sprite(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const std::string& path, engine::Vec3 position, const std::string& layer,
                               int order) {
    // Without a parent the object sits at the scene's root, so the local position is its world
    // position.
    engine::GameObject* o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    o->GetTransform().SetLocalPosition(position);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Load(path);
    r->sortingLayerName = layer;
    r->sortingOrder = order;
    return r;
}

}  // namespace game::world
