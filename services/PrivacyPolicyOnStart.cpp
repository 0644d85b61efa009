/*
 * Decides in Awake, from one saved number, whether the notice is shown, then wires whichever of
 * the three buttons are assigned. A missing entry reads as 0 and counts as not accepted.
 */
#include "services/PrivacyPolicyOnStart.h"

#include <utility>

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"

namespace game {

void PrivacyPolicyOnStart::Awake() {
    if (SaveManager::GetInt(keys::PrivacyPolicyOnStart, 0) != 0)
        GetGameObject().SetActive(false);
    else if (engine::GameObject* panel = noticePanel.Get())
        panel->SetActive(true);
    const std::pair<engine::Button*, void (PrivacyPolicyOnStart::*)()> wiring[] = {
        {policyButton.Get(), &PrivacyPolicyOnStart::OpenPolicy},
        {acceptButton.Get(), &PrivacyPolicyOnStart::Accept},
        {declineButton.Get(), &PrivacyPolicyOnStart::Decline},
    };
    // The wiring runs even when the object was just switched off; an unassigned button is skipped.
    for (const auto& [button, action] : wiring)
        if (button) button->onClick.AddListener(*this, [this, action] { (this->*action)(); });
}

void PrivacyPolicyOnStart::OpenPolicy() {
    engine::Engine::Current().GetPlatform().system->OpenUrl(policyUrl);
}

void PrivacyPolicyOnStart::Accept() {
    SaveManager::Save<int>(keys::PrivacyPolicyOnStart, Accepted);
    GetGameObject().SetActive(false);
}

// Nothing is saved here, so the notice comes up again at the next start.
void PrivacyPolicyOnStart::Decline() {
    engine::Engine::Current().GetPlatform().system->Quit();
}

}  // namespace game
