#pragma once
#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace game {

// Lets an animation hide or show the object it plays on.
class FuncAnim : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* HideSelfName = "HideSelf";
    static constexpr const char* ShowSelfName = "ShowSelf";

    void HideSelf();
    void ShowSelf();

    bool OnAnimationEvent(const std::string& function) override;
};

}  // namespace game
