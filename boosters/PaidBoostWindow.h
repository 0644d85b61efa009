#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// A boost window's two ways to pay, a rewarded advert or premium currency, each granting its boost.
class PaidBoostWindow : public engine::Component {
public:
    static constexpr int DefaultPremiumCost = 5;

    engine::Ref<engine::Button> advertButton;
    engine::Ref<engine::Button> premiumButton;
    int premiumCost = DefaultPremiumCost;

    // What either payment buys.
    virtual void Grant() = 0;
    void WatchAdvert();
    void BuyWithPremium();

    void Start() override;

protected:
    // Whether a payment is taken now; the window stays usable by default.
    virtual bool Selling() const { return true; }
    // Each button is usable while the window offers its boost and that payment can be made.
    void TintButtons(bool offered) const;
};

}  // namespace game
