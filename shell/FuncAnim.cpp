/*
 * Compares the event name with two constants and switches its own object off or on; any other name
 * returns false and changes nothing.
 */
#include "shell/FuncAnim.h"

#include "engine/core/GameObject.h"

namespace game {

void FuncAnim::HideSelf() {
    GetGameObject().SetActive(false);
}

void FuncAnim::ShowSelf() {
    GetGameObject().SetActive(true);
}

bool FuncAnim::OnAnimationEvent(const std::string& function) {
    if (function == HideSelfName) {
        HideSelf();
        return true;
    }
    if (function == ShowSelfName) {
        ShowSelf();
        return true;
    }
    return false;
}

}  // namespace game
