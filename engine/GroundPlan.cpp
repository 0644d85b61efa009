/*
 * Draws a sprite lying flat on the ground: corners are laid out around the pivot, moved into the
 * world, projected to the plan and then to the screen.
 */
#include "engine/GroundPlan.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"

namespace engine {

void GroundPlan::DrawFlat(const WorldView& view, const Transform& transform, Vec2 origin,
                          const Sprite& sprite, Vec2 size, const Color& color) {
    // The pivot is a fraction of the size: a 4 by 2 sprite with pivot 0.5, 0.5 runs from -2, -1 to
    // 2, 1.
    Vec2 lo{-sprite.Pivot().x * size.x, -sprite.Pivot().y * size.y};
    Vec2 hi = lo + size;
    const std::array<Vec2, 4> local = {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}};
    const std::array<Vec2, 4> uv = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The sprite's y becomes the object's local z.
        Vec3 world = transform.TransformPoint({local[i].x, 0, local[i].y});
        corners[i] = {view.ToScreen(ToPlan(world, origin)), uv[i]};
    }
    Vec2 natural = sprite.Size();
    // The larger of the two edge scales; a sprite with an empty side gets 1, which avoids dividing
    // by zero.
    float pixelScale = natural.x > 0 && natural.y > 0
                           ? std::max(Vec2::Distance(corners[0].position, corners[1].position) / natural.x,
                                      Vec2::Distance(corners[0].position, corners[3].position) / natural.y)
                           : 1.0f;
    view.GetGraphics().DrawShape({&sprite, color, pixelScale, &transform.GetGameObject()}, corners);
}

}  // namespace engine
