#pragma once
#include "engine/core/Scene.h"
#include "track/RouteConfig.h"

namespace game {

// The object a unit becomes on the track: a "Sprite" child for the level's top-down look, a
// "Collider" child that the finish line counts, the speed-boost trail and the driving. The send step
// sets the sprite, the speed and the income per lap.
struct TrackUnitTemplate {
    static inline const char* const SpriteChildName = "Sprite";
    static inline const char* const ColliderChildName = "Collider";
    static inline const char* const SortingLayer = "Default";
    static constexpr int SortingOrder = 4;
    // The top-down sprite's size in world units before the unit's scale.
    static constexpr float BodyLength = 1.2f;
    static constexpr float BodyWidth = 0.8f;

    static engine::Prefab Make(const RouteConfig& route);
};

}  // namespace game
