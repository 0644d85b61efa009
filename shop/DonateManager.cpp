#include "shop/DonateManager.h"

#include <string>

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "track/MoneyAnimation.h"

namespace game {

// A new game keeps nothing stored until the balance first changes.
void DonateManager::Awake() {
    if (premiumText && !premiumTextAnimation)
        premiumTextAnimation = premiumText->GetComponent<engine::Animator>();
    premium = SaveManager::GetInt(keys::PlayerDonate, startPremium);
    premiumChanged.Invoke();
    StartRoutine(RefreshPremiumText());
}

void DonateManager::AddPremium(int amount, bool animate) {
    if (animate) MoneyAnimation::Instance()->Play(true);
    premium += amount;
    Changed();
}

bool DonateManager::SpendPremium(int amount) {
    if (premium < amount) return false;
    premium -= amount;
    Changed();
    return true;
}

void DonateManager::Changed() {
    SavePremium();
    premiumChanged.Invoke();
    StartRoutine(RefreshPremiumText());
}

void DonateManager::SavePremium() {
    SaveManager::Save(keys::PlayerDonate, premium);
}

engine::Routine DonateManager::RefreshPremiumText() {
    co_await engine::FixedStep{};
    if (premiumText) premiumText->text = std::to_string(premium);
    if (premiumTextAnimation) premiumTextAnimation->SetTrigger(ShowTrigger);
}

}  // namespace game
