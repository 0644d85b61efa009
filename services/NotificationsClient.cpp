/*
 * The key is looked up at each click, not once in Start, so the toast shows whatever GetText
 * returns at that moment.
 */
#include "services/NotificationsClient.h"

#include "core/LocalizationBase.h"
#include "services/Notifications.h"

namespace game {

void NotificationsClient::Start() {
    button = GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(*this, [this] { ShowText(); });
}

void NotificationsClient::ShowText() {
    Notifications* notifications = Notifications::Instance();
    notifications->ShowMessageFor(LocalizationBase::GetText(textKey), notifications->defaultDuration);
}

}  // namespace game
