#pragma once
#include "core/Number.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// The offline-income window: opens and closes it through the window switcher, shows the amount and
// keeps the advert and premium offers tinted and usable by what the player can do right now.
class CountingIdleMoneyView : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> amountText;

    void ShowAmount(const Number& amount);
    void OnPanelShown(bool shown);
    void OnRateChanged(const Number& rate);

    void Awake() override;
    void Update() override;
};

}  // namespace game
