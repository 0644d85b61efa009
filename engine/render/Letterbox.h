#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

// Fits the reference screen into a window of any size, keeping its proportions: the picture is
// centred and bars fill the rest. Window pixels have their origin at the top left, y down.
struct Letterbox {
    float scale = 1;
    Vec2 offset{};

    static Letterbox Fit(int windowWidth, int windowHeight);
    Vec2 ToWindow(Vec2 reference) const;
    // Points over the bars map outside the reference screen, where nothing is hit.
    Vec2 ToReference(Vec2 window) const;
    // The picture in window pixels (x, y is its top left corner).
    Rect Viewport() const;
};

}  // namespace engine
