#pragma once
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace game {

// Lets an animation of its object switch that object off, at the moment the window is gone.
class NotificationsFunc : public engine::Component, public engine::AnimationEventReceiver {
public:
    static inline const char* const HideWindowEvent = "HideWindow";

    void HideWindow();

    bool OnAnimationEvent(const std::string& function) override;
};

}  // namespace game
