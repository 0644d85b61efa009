#include "services/Notifications.h"

#include "core/Instruments.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void Notifications::ShowMessage(const std::string& text) {
    ShowMessageFor(text, defaultDuration);
}

void Notifications::ShowMessageFor(const std::string& text, float seconds) {
    if (isShowing || !messagePanel) return;
    engine::GameObject& panel = messagePanel->GetGameObject();
    if (engine::GameObject* child = panel.Find(TextChildName))
        if (auto* label = child->GetComponent<engine::Text>()) label->text = text;
    panel.SetActive(true);
    messagePanel->SetTrigger(ShowTrigger);
    isShowing = true;
    // The delayed call outlives a scene change; a toast of a scene that is gone has nothing to hide.
    engine::Ref<Notifications> self(this);
    Instruments::CallAfter(
        [self] {
            if (self) self->HideMessage();
        },
        seconds);
}

void Notifications::HideMessage() {
    if (messagePanel) messagePanel->SetTrigger(HideTrigger);
    isShowing = false;
}

}  // namespace game
