#pragma once
#include "engine/core/GameObject.h"
#include "engine/math/DateTime.h"
#include "engine/ui/Text.h"

namespace game {

// One earnings modifier as its readers see it: a timed boost, or the permanent income bonus.
struct BoostState {
    bool isActive = false;
    // 1 while a timed boost is idle; the readers multiply by it at the moment of use.
    float multiplier = 1;
    float secondsLeft = 0;
    engine::Ref<engine::GameObject> indicator;
    engine::Ref<engine::Text> timerText;
    // Until a boost is first started in this run, the earliest date-time there is.
    engine::DateTime endTime = engine::DateTime::MinValue();
};

}  // namespace game
