#pragma once
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace game {

// The window that sells speed boost time for a rewarded advert or premium currency, while less
// than the cap is left. It keeps no state: it reads the speed boost every frame while shown.
class ScreenSpeedBoost : public engine::Component {
public:
    static constexpr float GrantSeconds = 150;
    // A full bar; the cap lets a purchase end just below it.
    static constexpr float FullBarSeconds = 1200;
    static constexpr int DefaultPremiumCost = 5;

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Button> advertButton;
    engine::Ref<engine::Button> premiumButton;
    int premiumCost = DefaultPremiumCost;

    void GrantBoost();
    void WatchAdvert();
    void BuyWithPremium();
    void RefreshTimer();
    void RefreshButtons();

    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
