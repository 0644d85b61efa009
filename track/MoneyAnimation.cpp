/*
 * Gives the effect's images the icon of the granted currency, then triggers the matching
 * animation.
 */
#include "track/MoneyAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void MoneyAnimation::Start() {
    // Replaces whatever was assigned before with the animator on this same object.
    effectAnimation = GetComponent<engine::Animator>();
}

void MoneyAnimation::Play(bool premium) {
    const auto& icon = premium ? premiumIcon : moneyIcon;
    for (const auto& child : GetGameObject().Children())
        if (auto* image = child->GetComponent<engine::Image>()) image->sprite = icon;
    if (effectAnimation) effectAnimation->SetTrigger(premium ? ShowDonateTrigger : ShowMoneyTrigger);
}

}  // namespace game
