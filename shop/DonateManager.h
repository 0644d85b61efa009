#pragma once
#include <cstdint>

#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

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

    // A change that would take the balance past the int range changes nothing (logged).
    void AddPremium(int amount, bool animate);
    // Refuses, changing nothing, when the balance does not cover the amount.
    [[nodiscard]] bool SpendPremium(int amount);
    int GetPremium() const { return premium; }
    engine::Event<>& GetPremiumChangedEvent() { return premiumChanged; }
    void SavePremium();

    void Awake() override;

private:
    bool Refuses(std::int64_t change, const char* operation) const;
    void Changed();
    engine::Routine RefreshPremiumText();
};

}  // namespace game
