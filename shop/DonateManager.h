#pragma once
#include "core/Singleton.h"
#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/Text.h"

namespace game {

// The premium currency: a whole-number balance beside the money, stored on every change.
class DonateManager : public Singleton<DonateManager> {
public:
    static inline const char* const ShowTrigger = "show";

    int premium = 0;
    int startPremium = 0;
    engine::Ref<engine::Text> premiumText;
    engine::Ref<engine::Animator> premiumTextAnimation;
    engine::Event<> premiumChanged;

    void AddPremium(int amount, bool animate);
    // Refuses, changing nothing, when the balance does not cover the amount.
    [[nodiscard]] bool SpendPremium(int amount);
    int GetPremium() const { return premium; }
    engine::Event<>& GetPremiumChangedEvent() { return premiumChanged; }
    void SavePremium();

    void Awake() override;

private:
    void Changed();
    engine::Routine RefreshPremiumText();
};

}  // namespace game
