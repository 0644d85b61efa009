/*
 * Draws a sprite as a textured quad whose corners follow the object's full transform, sized by the
 * sprite and placed by its pivot.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>

#include "engine/core/GameObject.h"

namespace engine {

void SpriteRenderer::Draw(const WorldView& view) const {
    if (!sprite) return;
    const Transform& t = GetTransform();
    // The transform is affine, so three points give every corner.
    Vec3 origin = t.TransformPoint({0, 0, 0});
    // Subtracting the origin leaves the pure axis direction, with rotation and scale but no
    // translation.
    Vec3 ex = t.TransformPoint({1, 0, 0}) - origin;
    Vec3 ey = t.TransformPoint({0, 1, 0}) - origin;
    const std::array<Vec2, 4> local = sprite->PivotQuad(sprite->WorldSize());
    float u0 = flipX ? 1.0f : 0.0f, v0 = flipY ? 1.0f : 0.0f;
    // Flipping swaps texture coordinates, not corners: with flipX, u runs from 1 to 0 across the
    // same quad, so the picture mirrors inside its unchanged outline.
    const std::array<Vec2, 4> uv = {{{u0, v0}, {1 - u0, v0}, {1 - u0, 1 - v0}, {u0, 1 - v0}}};
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {view.ToScreen(origin + ex * local[i].x + ey * local[i].y), uv[i]};
    const float pixelScale = QuadPixelScale(corners, sprite->Size());
    view.GetGraphics().DrawShape({sprite.get(), color, pixelScale, &GetGameObject()}, corners);
}

}  // namespace engine
