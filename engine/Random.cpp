/*
 * Supplies random numbers from one shared generator, so every draw advances the same sequence. The
 * fixed starting seed makes runs repeat until InitState is called.
 */
#include "engine/Random.h"

namespace engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(12345);
    return generator;
}

void Random::InitState(int seed) {
    Generator().seed(static_cast<uint32_t>(seed));
}

// The upper end is left out: 2 and 5 give a span of 3 and so 2, 3 or 4. An empty range returns its
// lower end without drawing a number.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(Generator()() % span);
}

float Random::Value() {
    // 2^24 steps so that both 0 and 1 come up.
    constexpr uint32_t steps = 1u << 24;
    return static_cast<float>(Generator()() % (steps + 1)) / static_cast<float>(steps);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec3 Random::InsideUnitSphere() {
    // Draws points in the enclosing cube until one falls within the ball, which keeps them evenly
    // spread.
    for (;;) {
        Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

}  // namespace engine
