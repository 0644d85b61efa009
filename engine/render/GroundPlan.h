#pragma once
#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldView.h"

namespace engine {

// Scenery built in three dimensions (y up) lies on the ground plane x-z and is seen from straight
// above: world x and z land on the 2D world's x and y around an origin of the designer's choice.
struct GroundPlan {
    static Vec2 ToPlan(Vec3 world, Vec2 origin) { return {origin.x + world.x, origin.y + world.z}; }
    // A picture of size (world units) lying flat under the transform: its width along the object's
    // x, its height along the object's forward (z).
    static void DrawFlat(const WorldView& view, const Transform& transform, Vec2 origin, const Sprite& sprite,
                         Vec2 size, const Color& color);
};

}  // namespace engine
