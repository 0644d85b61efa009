#pragma once
#include "boosters/PaidBoostWindow.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The window that sells speed boost time for a rewarded advert or premium currency, while less
// than the cap is left. It keeps no state: it reads the speed boost every frame while shown.
class ScreenSpeedBoost : public PaidBoostWindow {
public:
    static constexpr float GrantSeconds = 150;
    // A full bar; the cap lets a purchase end just below it.
    static constexpr float FullBarSeconds = 1200;

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> fillImage;

    void Grant() override;
    void RefreshTimer();
    void RefreshButtons();

    void OnEnable() override;
    void Update() override;

protected:
    // Checked again at the tap: a second tap in the frame that reached the cap buys nothing.
    bool Selling() const override;
};

}  // namespace game
