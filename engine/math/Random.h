#pragma once
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

// The one shared generator; every user continues from its state, and re-seeding moves them all.
class Random {
public:
    static void InitState(int seed);
    // A seed from the system's entropy and the clock, different for every run of the program.
    static int FreshSeed();
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
    static Vec3 InsideUnitSphere();

private:
    // xorshift128: seeding is four multiplications, which matters where a seed is set per row
    // drawn; a Mersenne twister reseeds 624 words.
    struct State {
        uint32_t x, y, z, w;
        uint32_t Next();
    };
    static State& Generator();
    static State Seeded(uint32_t seed);
};

}  // namespace engine
