/*
 * Draws a sprite as a four-cornered shape that follows the object's full transform. The corners go
 * round from the low one, so 0 to 1 is the width and 0 to 3 the height; the scale calculation
 * relies on that order.
 */
#include "engine/SpriteRenderer.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"

namespace engine {

void SpriteRenderer::Draw(const WorldView& view) const {
    if (!sprite) return;
    const Transform& t = GetTransform();
    // The transform is affine, so three points give every corner.
    Vec3 origin = t.TransformPoint({0, 0, 0});
    // Subtracting the origin leaves the pure direction and length of one local unit.
    Vec3 ex = t.TransformPoint({1, 0, 0}) - origin;
    Vec3 ey = t.TransformPoint({0, 1, 0}) - origin;
    Vec2 size = sprite->WorldSize();
    Vec2 lo{-sprite->Pivot().x * size.x, -sprite->Pivot().y * size.y};
    Vec2 hi = lo + size;
    const std::array<Vec2, 4> local = {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}};
    // Flipping swaps texture coordinates and leaves the corners in place: with flipX the corners
    // read u as 1, 0, 0, 1.
    float u0 = flipX ? 1.0f : 0.0f, v0 = flipY ? 1.0f : 0.0f;
    const std::array<Vec2, 4> uv = {{{u0, v0}, {1 - u0, v0}, {1 - u0, 1 - v0}, {u0, 1 - v0}}};
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {view.ToScreen(origin + ex * local[i].x + ey * local[i].y), uv[i]};
    Vec2 natural = sprite->Size();
    // Screen length per sprite pixel, the larger of both edges: 100 pixels drawn 200 long give 2.
    float pixelScale = natural.x > 0 && natural.y > 0
                           ? std::max(Vec2::Distance(corners[0].position, corners[1].position) / natural.x,
                                      Vec2::Distance(corners[0].position, corners[3].position) / natural.y)
                           : 1.0f;
    view.GetGraphics().DrawShape({sprite.get(), color, pixelScale, &GetGameObject()}, corners);
}

}  // namespace engine
