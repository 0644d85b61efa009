/*
 * Builds the recipe for a driving unit from the route's settings. Make returns a function that
 * adds the body, sprite, hit box, trail and driving component to an empty object, with the
 * components wired together. The sprite and hit box are separate children so that each can have
 * its own size.
 */
#include "track/TrackUnitTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "track/MovePanzer.h"

namespace game {
namespace {
// Head and tail differ only in the last byte, CC against 00.
constexpr engine::Color TrailHead = engine::Color::FromHex(0x8AD8FFCC, true);
constexpr engine::Color TrailTail = engine::Color::FromHex(0x8AD8FF00, true);
constexpr float TrailSeconds = 0.35f;
constexpr float TrailWidth = 0.4f;
}  // namespace

engine::Prefab TrackUnitTemplate::Make(const RouteConfig& route) {
    // The route is captured by copy, so the prefab stays usable after the caller's config is gone.
    return [route](engine::GameObject& unit) {
        unit.GetTransform().SetLocalScale(route.unitScale);
        unit.AddComponent<engine::Rigidbody2D>();
        engine::GameObject* look = unit.CreateChild(SpriteChildName);
        look->GetTransform().SetLocalScale(route.spriteScale);
        auto* body = look->AddComponent<engine::SpriteRenderer>();
        body->sortingLayerName = SortingLayer;
        body->sortingOrder = SortingOrder;
        // Behind the drop zone in hit tests: a drop onto a driving unit still reaches the track.
        engine::GameObject* hitBox = unit.CreateChild(ColliderChildName);
        hitBox->GetTransform().SetLocalPosition({0, 0, 1});
        // A sibling of the sprite, so spriteScale does not reach it: at a unit scale of 0.5 the
        // length is 1.2 * 0.5 = 0.6, however large the sprite is drawn.
        hitBox->AddComponent<engine::Collider2D>()->size = {BodyLength, BodyWidth};
        auto* trail = unit.AddComponent<engine::TrailRenderer>();
        trail->time = TrailSeconds;
        trail->width = TrailWidth * route.unitScale;
        trail->color = TrailHead;
        trail->endColor = TrailTail;
        trail->sortingLayerName = SortingLayer;
        // One below the body, so the trail is drawn under the unit.
        trail->sortingOrder = SortingOrder - 1;
        // Starts switched off; MovePanzer receives the pointer below.
        trail->SetEnabled(false);
        auto* move = unit.AddComponent<MovePanzer>();
        move->turnRadiusX = route.turnRadiusX;
        move->turnRadiusY = route.turnRadiusY;
        move->turnTilt = route.turnTilt;
        move->trail = trail;
    };
}

}  // namespace game
