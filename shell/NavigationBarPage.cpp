#include "shell/NavigationBarPage.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace game {

bool NavigationBarPage::OnAnimationEvent(const std::string& function) {
    const bool show = function == ShowEvent;
    if (!show && function != HideEvent) return false;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(show);
    return true;
}

}  // namespace game
