/*
 * Shows the time left of the speed boost and keeps its buy buttons in step with the cap, reading
 * BoosterController anew on each call.
 */
#include "boosters/ScreenSpeedBoost.h"

#include "boosters/BoosterController.h"

namespace game {

void ScreenSpeedBoost::OnEnable() {
    // Update skips the timer while no boost is active, so this draw keeps an old time from staying
    // on screen.
    RefreshTimer();
}

void ScreenSpeedBoost::Update() {
    if (BoosterController::Instance()->speedBoost.isActive) RefreshTimer();
    RefreshButtons();
}

void ScreenSpeedBoost::Grant() {
    BoosterController::Instance()->AddSpeedBoostSeconds(GrantSeconds);
    RefreshButtons();
}

void ScreenSpeedBoost::RefreshTimer() {
    const float left = BoosterController::Instance()->speedBoost.secondsLeft;
    if (timerText) timerText->text = BoosterController::FormatTimer(left);
    // 300 seconds left fill 300 / 1200, a quarter of the bar.
    if (fillImage) fillImage->SetFillAmount(left / FullBarSeconds);
}

// Offered while less than the cap is left.
bool ScreenSpeedBoost::Selling() const {
    return BoosterController::Instance()->speedBoost.secondsLeft < BoosterController::SpeedBoostCapSeconds;
}

void ScreenSpeedBoost::RefreshButtons() {
    TintButtons(Selling());
}

}  // namespace game
