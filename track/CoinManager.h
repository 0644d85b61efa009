#pragma once
#include "core/Number.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace game {

// The player's money: one balance that every earning adds to and every purchase takes from, stored
// on each change and announced to every screen that greys out what the player cannot afford.
class CoinManager : public Singleton<CoinManager> {
public:
    static inline const char* const ShowTrigger = "show";
    // A stored or designer-set power past this is no balance the game can reach.
    static constexpr int MaxStoredPower = SaveManager::MaxStoredPower;
    // The start money depends on the player's level, so the balance wakes after it.
    static constexpr int AwakeAfterLevel = engine::awake_order::PlayerLevel + 1;

    Number money;
    Number startMoney;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Animator> moneyTextAnimation;
    engine::Event<> moneyChanged;

    // An amount that is not a finite number changes nothing (logged).
    void AddMoney(const Number& amount, bool animate);
    // Refuses, changing nothing, when the balance does not cover the amount: a balance never goes
    // below zero, however quickly the buttons are pressed.
    [[nodiscard]] bool SpendMoney(const Number& amount);
    Number& GetMoney() { return money; }
    engine::Event<>& GetMoneyChangedEvent() { return moneyChanged; }
    void SaveMoney();
    // Every unit on the board counts, driving or not, with no booster factor.
    Number GetBoardIncomePerSecond() const;
    // What the board earns in that many hours, the price unit of money bought or won.
    Number GetBoardIncomeForHours(int hours) const;

    // The stored balance, or zero (with a log line) when the stored parts are no balance.
    static Number ReadStoredMoney();

    int AwakeOrder() const override { return AwakeAfterLevel; }
    void Awake() override;

private:
    bool Refuses(const Number& amount, const char* operation);
    void Changed();
    engine::Routine RefreshMoneyText();
};

}  // namespace game
