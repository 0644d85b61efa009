/*
 * Default drawing of a 9-sliced sprite: up to nine quads, row by row, each sent to DrawShape with
 * its own part of the sprite.
 */
#include "engine/platform/Graphics.h"

namespace engine {

void Graphics::DrawSliced(const ShapeDraw& shape, const SliceDraw& s) {
    for (size_t j = 0; j < 3; ++j)
        for (size_t i = 0; i < 3; ++i) {
            Rect part{s.xs[i], s.ys[j], s.xs[i + 1] - s.xs[i], s.ys[j + 1] - s.ys[j]};
            // An absent border collapses to nothing: xs of 0, 0, 80, 100 leaves out the first
            // column.
            if (part.width <= 0 || part.height <= 0) continue;
            Rect uv{s.us[i], s.vs[j], s.us[i + 1] - s.us[i], s.vs[j + 1] - s.vs[j]};
            const std::array<Vertex, 4> corners = {
                {{s.toScreen.Apply(part.Min()), uv.Min()},
                 {s.toScreen.Apply({part.Max().x, part.y}), {uv.Max().x, uv.y}},
                 {s.toScreen.Apply(part.Max()), uv.Max()},
                 {s.toScreen.Apply({part.x, part.Max().y}), {uv.x, uv.Max().y}}}};
            DrawShape(shape, corners);
        }
}

}  // namespace engine
