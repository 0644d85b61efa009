#include "engine/math/Random.h"

#include <chrono>
#include <random>

namespace engine {

Random::State Random::Seeded(uint32_t seed) {
    // Neighbouring seeds (one per level) must not give neighbouring draws: mix the seed first,
    // then spread it over four words with the twister's recurrence, so none stays zero.
    seed ^= seed >> 16;
    seed *= 0x85ebca6bu;
    seed ^= seed >> 13;
    seed *= 0xc2b2ae35u;
    seed ^= seed >> 16;
    State s{};
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

uint32_t Random::State::Next() {
    uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

Random::State& Random::Generator() {
    static State generator = Seeded(12345);
    return generator;
}

void Random::InitState(int seed) {
    Generator() = Seeded(static_cast<uint32_t>(seed));
}

// The clock is mixed in as well, since random_device may be a fixed sequence on some systems.
int Random::FreshSeed() {
    std::random_device entropy;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const uint32_t mixed = entropy() ^ static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32);
    return static_cast<int>(mixed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(Generator().Next() % span);
}

float Random::Value() {
    // 2^24 steps so that both 0 and 1 come up.
    constexpr uint32_t steps = 1u << 24;
    return static_cast<float>(Generator().Next() % (steps + 1)) / static_cast<float>(steps);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

}  // namespace engine
