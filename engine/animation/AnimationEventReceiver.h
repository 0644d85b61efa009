#pragma once
#include <string>

namespace engine {

// A component that runs named operations for animation events of its object's animator. It answers
// whether it knows the name; an event no component knows is reported once in the log.
//
//   bool OnAnimationEvent(const std::string& function) override {
//       if (function != "HideSelf") return false;
//       HideSelf();
//       return true;
//   }
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const std::string& function) = 0;
};

}  // namespace engine
