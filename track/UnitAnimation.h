#pragma once
#include "core/Singleton.h"
#include "engine/core/GameObject.h"

namespace game {

// The scale animation of a unit appearing in a slot: a pop that overshoots and settles, or a plain
// grow (or shrink) to full size. It runs here, not on the slot, so nothing on the slot stops it.
class UnitAnimation : public Singleton<UnitAnimation> {
public:
    static constexpr float PopStart = 0.1f;
    static constexpr float PopPeak = 1.4f;
    static constexpr float LargeStart = 1.2f;
    static constexpr float FullScale = 1;
    static constexpr float ScaleSpeed = 10;

    void PlayAppear(engine::GameObject& target, bool overshoot, bool fromLarge);

private:
    engine::Routine GrowRoutine(engine::Ref<engine::GameObject> target, bool fromLarge);
    engine::Routine OvershootRoutine(engine::Ref<engine::GameObject> target);
};

}  // namespace game
