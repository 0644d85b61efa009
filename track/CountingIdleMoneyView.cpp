/*
 * Connects the offline-income logic to its window. Awake subscribes to the events of
 * CountingIdleMoney, which then push the amount and the open or close requests here, while Update
 * polls advert readiness and the premium balance each frame. The two offer buttons it tints belong
 * to CountingIdleMoney; the panel and the text are its own.
 */
#include "track/CountingIdleMoneyView.h"

#include "core/ColorsKit.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"
#include "shell/SecondaryWindows.h"
#include "shop/DonateManager.h"
#include "track/CountingIdleMoney.h"

namespace game {
namespace {
// A missing image skips only the tint; the button is still switched between usable and not.
void Tint(const engine::Ref<engine::Button>& button, engine::Color color, bool usable) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = color;
    button->SetInteractable(usable);
}
}  // namespace

void CountingIdleMoneyView::Awake() {
    CountingIdleMoney& money = *CountingIdleMoney::Instance();
    money.idleIncomeComputed.AddListener(*this, [this](const Number& amount) { ShowAmount(amount); });
    money.panelShown.AddListener(*this, [this](bool shown) { OnPanelShown(shown); });
    money.incomeRateChanged.AddListener(*this, [this](const Number& rate) { OnRateChanged(rate); });
}

void CountingIdleMoneyView::Update() {
    const CountingIdleMoney& money = *CountingIdleMoney::Instance();
    const ColorsKit& colors = *ColorsKit::Instance();
    const bool advert = AdsManager::IsRewardedReady();
    Tint(money.collectDoubleButton, advert ? colors.adButtonColor : colors.disabledButtonColor, advert);
    // A balance equal to the price is enough: with a price of 5, 5 enables the button and 4
    // disables it.
    const bool affordable = DonateManager::Instance()->premium >= CountingIdleMoney::TriplePrice;
    Tint(money.collectTripleButton, affordable ? colors.premiumButtonColor : colors.disabledButtonColor,
         affordable);
}

void CountingIdleMoneyView::ShowAmount(const Number& amount) {
    if (amountText) amountText->text = amount.ToString();
}

void CountingIdleMoneyView::OnPanelShown(bool shown) {
    SecondaryWindows* windows = SecondaryWindows::Instance();
    if (shown)
        windows->OpenWindow(panel.Get(), false);
    else
        windows->CloseWindow();
}

void CountingIdleMoneyView::OnRateChanged(const Number&) {}

}  // namespace game
