/*
 * Converts between reference points (y up) and window pixels (y down) with the single scale and
 * offset that Fit works out.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    // A minimised window reports 0; one pixel keeps the mapping invertible.
    float w = static_cast<float>(std::max(1, windowWidth)), h = static_cast<float>(std::max(1, windowHeight));
    // The smaller ratio lets the whole picture fit; spare pixels on the other axis are halved into
    // two equal bars.
    float scale = std::min(w / Screen::Width, h / Screen::Height);
    return {scale, {(w - Screen::Width * scale) * 0.5f, (h - Screen::Height * scale) * 0.5f}};
}

Vec2 Letterbox::ToWindow(Vec2 reference) const {
    return {offset.x + reference.x * scale, offset.y + (Screen::Height - reference.y) * scale};
}

Vec2 Letterbox::ToReference(Vec2 window) const {
    // Undoes ToWindow step by step, so y is flipped only after it is back in reference units.
    return {(window.x - offset.x) / scale, Screen::Height - (window.y - offset.y) / scale};
}

Rect Letterbox::Viewport() const {
    return {offset.x, offset.y, Screen::Width * scale, Screen::Height * scale};
}

}  // namespace engine
