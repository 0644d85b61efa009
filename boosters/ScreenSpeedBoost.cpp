#include "boosters/ScreenSpeedBoost.h"

#include "boosters/BoosterController.h"
#include "core/ButtonTint.h"
#include "core/ColorsKit.h"
#include "services/AdsManager.h"
#include "shop/DonateManager.h"

namespace game {

void ScreenSpeedBoost::Start() {
    if (advertButton) advertButton->onClick.AddListener(*this, [this] { WatchAdvert(); });
    if (premiumButton) premiumButton->onClick.AddListener(*this, [this] { BuyWithPremium(); });
}

void ScreenSpeedBoost::OnEnable() {
    RefreshTimer();
}

void ScreenSpeedBoost::Update() {
    if (BoosterController::Instance()->speedBoost.isActive) RefreshTimer();
    RefreshButtons();
}

void ScreenSpeedBoost::GrantBoost() {
    BoosterController::Instance()->AddSpeedBoostSeconds(GrantSeconds);
    RefreshButtons();
}

void ScreenSpeedBoost::WatchAdvert() {
    engine::Ref<ScreenSpeedBoost> self(this);
    AdsManager::ShowRewarded([self] {
        if (self) self->GrantBoost();
    });
}

void ScreenSpeedBoost::BuyWithPremium() {
    if (DonateManager::Instance()->SpendPremium(premiumCost)) GrantBoost();
}

void ScreenSpeedBoost::RefreshTimer() {
    const float left = BoosterController::Instance()->speedBoost.secondsLeft;
    if (timerText) timerText->text = BoosterController::FormatTimer(left);
    if (fillImage) fillImage->SetFillAmount(left / FullBarSeconds);
}

void ScreenSpeedBoost::RefreshButtons() {
    const bool belowCap =
        BoosterController::Instance()->speedBoost.secondsLeft < BoosterController::SpeedBoostCapSeconds;
    const ColorsKit* colors = ColorsKit::Instance();
    TintButton(advertButton.Get(), belowCap && AdsManager::IsRewardedReady(), colors->adButtonColor,
               colors->disabledButtonColor);
    TintButton(premiumButton.Get(), belowCap && DonateManager::Instance()->GetPremium() >= premiumCost,
               colors->premiumButtonColor, colors->disabledButtonColor);
}

}  // namespace game
