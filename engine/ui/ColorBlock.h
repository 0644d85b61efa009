#pragma once
#include "engine/math/Color.h"

namespace engine {

// The tints a colour-tint button lays over its image in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine
