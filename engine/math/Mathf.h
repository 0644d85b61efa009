#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// Scalar helpers with the exact semantics the game's movement code relies on.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Round half to even, like the platform's default rounding.
    static float Round(float v) { return std::nearbyint(v); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // Truncation toward zero, as a float-to-int cast does.
    static int TruncToInt(double v) { return static_cast<int>(v); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    // Wraps an angle in degrees into [0, 360).
    static float Repeat360(float degrees) {
        float r = std::fmod(degrees, 360.0f);
        if (r < 0) r += 360.0f;
        return r >= 360.0f ? 0.0f : r;
    }
    // Shortest signed difference from a to b in degrees, in (-180, 180].
    static float DeltaAngle(float a, float b) {
        float d = Repeat360(b - a);
        return d > 180.0f ? d - 360.0f : d;
    }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
    }
};

}  // namespace engine
