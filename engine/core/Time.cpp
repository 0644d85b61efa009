/*
 * Passes clock reads and time scale changes to the current engine and keeps no state of its own.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::DeltaTime() {
    const auto& t = Engine::Current().GetTime();
    // Code called from both fixed steps and frame updates can thus multiply by DeltaTime in either
    // and get the step it is in.
    return t.inFixedStep ? Engine::Current().GetSettings().fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Engine::Current().GetTime().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return Engine::Current().GetTime().time;
}
double Time::RealtimeSinceStartup() {
    return Engine::Current().GetTime().realTime;
}
float Time::FixedDeltaTime() {
    return Engine::Current().GetSettings().fixedDeltaTime;
}
float Time::TimeScale() {
    return Engine::Current().GetTime().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().SetTimeScale(scale);
}
uint64_t Time::FrameCount() {
    return Engine::Current().GetTime().frameCount;
}

}  // namespace engine
