#pragma once
#include <vector>

#include "core/Number.h"
#include "engine/core/Component.h"
#include "shop/OfferMoney.h"

namespace game {

// The screen that sells money for premium currency. Each offer grants hours of the board's current
// income, so the amounts grow with the board; the scene's wiring shows and hides the screen.
class ScreenBuyMoney : public engine::Component {
public:
    std::vector<OfferMoney> offers;

    void RefreshRewards();
    void RefreshButtons();
    void BuyOffer(int index);
    // The money an offer grants with the board as it stands now.
    Number Amount(const OfferMoney& offer) const;

    void Start() override;
    // The amounts are drawn once per opening, not while the screen stays open.
    void OnEnable() override;
};

}  // namespace game
