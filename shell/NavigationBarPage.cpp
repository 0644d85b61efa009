/*
 * Enables or disables the canvas on its own object by event name; a known event returns true even
 * without a canvas.
 */
#include "shell/NavigationBarPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace game {

bool NavigationBarPage::OnAnimationEvent(const std::string& function) {
    const bool show = function == ShowEvent;
    if (!show && function != HideEvent) return false;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(show);
    return true;
}

}  // namespace game
