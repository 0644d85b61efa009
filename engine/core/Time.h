#pragma once
#include <cstdint>

namespace engine {

// The engine's clock as the game reads it. Scaled values stop while the time scale is 0; real-time
// values keep going. Inside a fixed step DeltaTime is the fixed step.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static uint64_t FrameCount();
};

}  // namespace engine
