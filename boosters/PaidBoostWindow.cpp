/*
 * Wires the two payment buttons to one Grant, which the derived window supplies. An advert grants
 * later, in the reward callback; premium currency grants at once, after it has been spent.
 */
#include "boosters/PaidBoostWindow.h"

#include "core/ButtonTint.h"
#include "core/ColorsKit.h"
#include "services/AdsManager.h"
#include "shop/DonateManager.h"

namespace game {

void PaidBoostWindow::Start() {
    if (advertButton) advertButton->onClick.AddListener(*this, [this] { WatchAdvert(); });
    if (premiumButton) premiumButton->onClick.AddListener(*this, [this] { BuyWithPremium(); });
}

// The window may be gone by the time the reward arrives.
void PaidBoostWindow::WatchAdvert() {
    // Selling is asked before the advert, not again at the reward, so a Grant that must pay once
    // has to check that itself.
    if (!Selling()) return;
    engine::Ref<PaidBoostWindow> self(this);
    AdsManager::ShowRewarded([self] {
        if (self) self->Grant();
    });
}

void PaidBoostWindow::BuyWithPremium() {
    // Selling comes first, so a window that is not selling never spends the currency.
    if (!Selling() || !DonateManager::Instance()->SpendPremium(premiumCost)) return;
    Grant();
}

void PaidBoostWindow::TintButtons(bool offered) const {
    const ColorsKit* colors = ColorsKit::Instance();
    TintButton(advertButton.Get(), offered && AdsManager::IsRewardedReady(), colors->adButtonColor,
               colors->disabledButtonColor);
    TintButton(premiumButton.Get(), offered && DonateManager::Instance()->GetPremium() >= premiumCost,
               colors->premiumButtonColor, colors->disabledButtonColor);
}

}  // namespace game
