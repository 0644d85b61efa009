/*
 * Answers one animation event by deactivating its own object, and returns false for every other
 * name.
 */
#include "services/NotificationsFunc.h"

#include "engine/core/GameObject.h"

namespace game {

void NotificationsFunc::HideWindow() {
    GetGameObject().SetActive(false);
}

bool NotificationsFunc::OnAnimationEvent(const std::string& function) {
    if (function != HideWindowEvent) return false;
    HideWindow();
    return true;
}

}  // namespace game
