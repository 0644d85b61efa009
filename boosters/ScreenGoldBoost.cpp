#include "boosters/ScreenGoldBoost.h"

#include <memory>

#include "board/BoxQueueElement.h"
#include "board/GridController.h"
#include "boosters/BoosterController.h"
#include "engine/math/Random.h"
#include "shell/SecondaryWindows.h"
#include "track/GoldBoostSpawn.h"

namespace game {

ScreenGoldBoost::GoldBoostOffer ScreenGoldBoost::OfferForRoll(int roll) {
    return roll >= IncomeFromRoll ? GoldBoostOffer::IncomeBoost : GoldBoostOffer::GoldenBoxes;
}

// Single precision on purpose: 10 × 0.9f rounds to exactly 9, where a double product falls just short.
int ScreenGoldBoost::BoxLevel(int maxUnitLevel) {
    const float level = static_cast<float>(maxUnitLevel) * BoxLevelShare;
    return static_cast<int>(level);
}

void ScreenGoldBoost::OnEnable() {
    granted = false;
    DrawOffer();
    GoldBoostSpawn::Instance()->ResetFlyer();
}

void ScreenGoldBoost::Update() {
    RefreshButtons();
}

void ScreenGoldBoost::DrawOffer() {
    const int roll = engine::Random::Range(0, RollCount);
    offer = OfferForRoll(roll);
    if (boxOfferPanel) boxOfferPanel->SetActive(roll < IncomeFromRoll);
    if (incomeOfferPanel) incomeOfferPanel->SetActive(offer == GoldBoostOffer::IncomeBoost);
}

// The window stays on screen until the closing transition's middle; taps until then grant nothing.
void ScreenGoldBoost::Grant() {
    if (granted) return;
    granted = true;
    if (offer == GoldBoostOffer::IncomeBoost)
        BoosterController::Instance()->AddCoinBoostSeconds(IncomeBoostSeconds);
    else
        GrantBoxes();
    SecondaryWindows::Instance()->CloseWindow();
    RefreshButtons();
}

void ScreenGoldBoost::GrantBoxes() {
    GridController* grid = GridController::Instance();
    auto box = std::make_shared<BoxQueueElement>(BoxLevel(grid->GetMaxUnitLevel()), grid->rewardBoxSprite);
    grid->EnqueueBoxes(box, BoxCount);
}

// No cap here: the income boost takes any amount of time.
void ScreenGoldBoost::RefreshButtons() {
    TintButtons(true);
}

}  // namespace game
