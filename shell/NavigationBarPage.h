#pragma once
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace game {

// Sits beside a tab screen's animator on the screen's canvas: the "show" and "hide" clips call it to
// switch the canvas on and off. Only the canvas goes off, so the screen's managers keep running.
class NavigationBarPage : public engine::Component, public engine::AnimationEventReceiver {
public:
    static inline const char* const ShowEvent = "ShowPage";
    static inline const char* const HideEvent = "HidePage";

    bool OnAnimationEvent(const std::string& function) override;
};

}  // namespace game
