/*
 * Places a flat picture's corners by its pivot, carries them through the object's transform onto
 * the plan, then to the screen, and draws the result as one shape.
 */
#include "engine/render/GroundPlan.h"

#include <array>

#include "engine/core/GameObject.h"

namespace engine {

void GroundPlan::DrawFlat(const WorldView& view, const Transform& transform, Vec2 origin,
                          const Sprite& sprite, Vec2 size, const Color& color) {
    const std::array<Vec2, 4> local = sprite.PivotQuad(size);
    const std::array<Vec2, 4> uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The picture's y becomes local z, so a corner at (1, 2) enters the transform as (1, 0,
        // 2).
        Vec3 world = transform.TransformPoint({local[i].x, 0, local[i].y});
        corners[i] = {view.ToScreen(ToPlan(world, origin)), uv[i]};
    }
    const float pixelScale = QuadPixelScale(corners, sprite.Size());
    view.GetGraphics().DrawShape({&sprite, color, pixelScale, &transform.GetGameObject()}, corners);
}

}  // namespace engine
