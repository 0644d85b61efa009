#pragma once
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Sits on the transition overlay: its clip calls MiddleOfAnimation when the overlay covers the
// screen, which is the moment the shell may swap what lies underneath.
class ComplexAnimationFunc : public engine::Component, public engine::AnimationEventReceiver {
public:
    static inline const char* const MiddleEvent = "MiddleOfAnimation";

    engine::Event<> onMiddle;

    engine::Event<>& GetOnMiddle() { return onMiddle; }
    // Run-time listeners are one-shot: each transition adds its own switch and it must not run again
    // at the next transition's middle.
    void MiddleOfAnimation();

    bool OnAnimationEvent(const std::string& function) override;
};

}  // namespace game
