#pragma once
#include <memory>

#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"

namespace game {

// The flying coins or gems that play when money or premium currency is granted with a flourish.
// Every direct child of the effect's object is an image that gets the currency's icon.
class MoneyAnimation : public Singleton<MoneyAnimation> {
public:
    static inline const char* const ShowMoneyTrigger = "showMoney";
    static inline const char* const ShowDonateTrigger = "showDonate";

    engine::Ref<engine::Animator> effectAnimation;
    std::shared_ptr<const engine::Sprite> moneyIcon;
    std::shared_ptr<const engine::Sprite> premiumIcon;

    void Play(bool premium);

    void Start() override;
};

}  // namespace game
