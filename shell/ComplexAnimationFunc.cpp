/*
 * Turns the matching animation event into one round of onMiddle; other names return false and
 * leave the listeners in place.
 */
#include "shell/ComplexAnimationFunc.h"

namespace game {

void ComplexAnimationFunc::MiddleOfAnimation() {
    onMiddle.Invoke();
    onMiddle.RemoveAllListeners();
}

bool ComplexAnimationFunc::OnAnimationEvent(const std::string& function) {
    if (function != MiddleEvent) return false;
    MiddleOfAnimation();
    return true;
}

}  // namespace game
