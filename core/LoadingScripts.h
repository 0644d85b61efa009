#pragma once
#include "core/Singleton.h"
#include "engine/ui/Slider.h"

namespace game {

// The game scene's loading overlay: its bar fills over `duration` seconds of game time while the
// managers restore themselves behind it, then the overlay hides.
class LoadingScripts : public Singleton<LoadingScripts> {
public:
    engine::Ref<engine::Slider> progressSlider;
    // Set to 0 when loading ends.
    float duration = 0;

    void Start() override;

private:
    engine::Routine FillBar();
};

}  // namespace game
