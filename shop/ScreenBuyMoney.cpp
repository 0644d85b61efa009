/*
 * Draws the offers and carries out their purchase. Costs are written once at Start, rewards on
 * every enabling, and button colours at Start and whenever the premium balance changes, so a
 * purchase recolours the buttons through DonateManager's event and not by a call from BuyOffer.
 */
#include "shop/ScreenBuyMoney.h"

#include <string>

#include "core/ButtonTint.h"
#include "core/ColorsKit.h"
#include "engine/ui/Image.h"
#include "shop/DonateManager.h"
#include "track/CoinManager.h"

namespace game {

void ScreenBuyMoney::Start() {
    for (size_t i = 0; i < offers.size(); ++i) {
        OfferMoney& offer = offers[i];
        const int index = static_cast<int>(i);
        // The listener holds the offer's index and looks the offer up on each press.
        if (offer.buttonBuy) offer.buttonBuy->onClick.AddListener(*this, [this, index] { BuyOffer(index); });
        if (offer.textCost) offer.textCost->text = std::to_string(offer.cost);
    }
    DonateManager::Instance()->GetPremiumChangedEvent().AddListener(*this, [this] { RefreshButtons(); });
    RefreshButtons();
}

void ScreenBuyMoney::OnEnable() {
    RefreshRewards();
}

Number ScreenBuyMoney::Amount(const OfferMoney& offer) const {
    return CoinManager::Instance()->GetBoardIncomeForHours(offer.countHours);
}

void ScreenBuyMoney::RefreshRewards() {
    for (const OfferMoney& offer : offers)
        if (offer.textReward) offer.textReward->text = Amount(offer).ToString();
}

void ScreenBuyMoney::RefreshButtons() {
    const int premium = DonateManager::Instance()->GetPremium();
    const ColorsKit* colors = ColorsKit::Instance();
    for (const OfferMoney& offer : offers) {
        if (!offer.buttonBuy) continue;
        TintButton(offer.buttonBuy.Get(), premium >= offer.cost, colors->premiumButtonColor,
                   colors->disabledButtonColor);
    }
}

void ScreenBuyMoney::BuyOffer(int index) {
    // An index outside the list throws here, before any premium is spent.
    const OfferMoney& offer = offers.at(static_cast<size_t>(index));
    if (!DonateManager::Instance()->SpendPremium(offer.cost)) return;
    // The amount is worked out from the board at this moment, not taken from the text drawn at the
    // opening.
    CoinManager::Instance()->AddMoney(Amount(offer), true);
}

}  // namespace game
