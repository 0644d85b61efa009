/*
 * Holds the premium balance and sends each accepted change through Changed, which saves it, tells
 * the listeners and starts the text refresh. Awake loads the stored balance and announces it in
 * the same way, but does not save. Both AddPremium and SpendPremium check first, so a refused
 * change leaves balance, save and screen untouched.
 */
#include "shop/DonateManager.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "track/MoneyAnimation.h"

namespace game {

// A new game keeps nothing stored until the balance first changes.
void DonateManager::Awake() {
    if (premiumText && !premiumTextAnimation)
        premiumTextAnimation = premiumText->GetComponent<engine::Animator>();
    premium =
        SaveManager::GetIntInRange(keys::PlayerDonate, startPremium, 0, std::numeric_limits<int>::max());
    premiumChanged.Invoke();
    StartRoutine(RefreshPremiumText());
}

// A balance past the int range would wrap round; such a change is refused whatever asked.
bool DonateManager::Refuses(std::int64_t change, const char* operation) const {
    // The sum is made in 64 bits, so 2147483647 + 1 gives 2147483648 and is caught instead of
    // wrapping.
    const std::int64_t result = premium + change;
    if (result >= std::numeric_limits<int>::min() && result <= std::numeric_limits<int>::max()) return false;
    engine::Log::Error(std::string("Premium: refused to ") + operation + " " +
                       std::to_string(std::abs(change)) + "; the balance stays " + std::to_string(premium));
    return true;
}

void DonateManager::AddPremium(int amount, bool animate) {
    if (Refuses(amount, "add")) return;
    if (animate) MoneyAnimation::Instance()->Play(true);
    premium += amount;
    Changed();
}

bool DonateManager::SpendPremium(int amount) {
    if (premium < amount) return false;
    // Widened before the minus sign, since the negative of the lowest int does not fit an int.
    if (Refuses(-std::int64_t{amount}, "spend")) return false;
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
    // Read after the wait, so the text shows the balance as it stands then.
    if (premiumText) premiumText->text = std::to_string(premium);
    if (premiumTextAnimation) premiumTextAnimation->SetTrigger(ShowTrigger);
}

}  // namespace game
