#pragma once
#include <cstdint>

namespace engine {

// Linear RGBA with components in 0..1. Multiplying two colours tints one by the other.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // 0xRRGGBB or, with alpha, 0xRRGGBBAA when hasAlpha.
    static constexpr Color FromHex(uint32_t rgb, bool hasAlpha = false) {
        uint32_t v = hasAlpha ? rgb : (rgb << 8) | 0xFF;
        return {Channel(v >> 24), Channel(v >> 16), Channel(v >> 8), Channel(v)};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // t is clamped to 0..1.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // One channel as a byte, clamped and rounded.
    static constexpr uint8_t ToByte(float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }

private:
    static constexpr float Channel(uint32_t v) { return static_cast<float>(v & 0xFF) / 255.0f; }
};

}  // namespace engine
