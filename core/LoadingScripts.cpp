#include "core/LoadingScripts.h"

#include "engine/core/Time.h"

namespace game {

void LoadingScripts::Start() {
    StartRoutine(FillBar());
}

engine::Routine LoadingScripts::FillBar() {
    float t = 0;
    // The first resumption comes at the end of the scene's first frame, so that frame counts twice.
    while (t < duration) {
        t += engine::Time::DeltaTime();
        if (progressSlider) progressSlider->SetValue(t / duration);
        co_await engine::EndOfFrame{};
    }
    duration = 0;
    GetGameObject().SetActive(false);
}

}  // namespace game
