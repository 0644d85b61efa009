#pragma once

namespace engine {

// Where a text sits in its box (or around its point, for world text).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Fractions of the box from its lower left corner: 0, 0.5 or 1 on each axis.
struct TextAlignment {
    static float Horizontal(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
    static float Vertical(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }
};

}  // namespace engine
