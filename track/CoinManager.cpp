/*
 * Keeps the balance in money and sends every accepted change down one path: the amount is checked,
 * the balance updated, then Changed stores it, tells the listeners and starts the text refresh.
 * Awake loads the stored balance first and grants the start money to a new player. The income
 * methods only read the board and leave the balance alone.
 */
#include "track/CoinManager.h"

#include <cmath>
#include <sstream>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "core/LevelManager.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Log.h"
#include "track/MoneyAnimation.h"

namespace game {

Number CoinManager::ReadStoredMoney() {
    return SaveManager::GetNumber(keys::PlayerCoinMain, keys::PlayerCoinPower, Number(0, 0), true);
}

void CoinManager::Awake() {
    if (moneyText && !moneyTextAnimation) moneyTextAnimation = moneyText->GetComponent<engine::Animator>();
    money = ReadStoredMoney();
    // Both conditions are needed: a player past the first level who has spent everything keeps a
    // balance of zero.
    if (money == Number(0, 0) && LevelManager::Instance()->level == LevelManager::FirstLevel) {
        money = startMoney;
        SaveMoney();
    }
    moneyChanged.Invoke();
    StartRoutine(RefreshMoneyText());
}

// An amount that is no number would make the balance none for good; it is refused whatever asked.
bool CoinManager::Refuses(const Number& amount, const char* operation) {
    if (std::isfinite(amount.mainPart)) return false;
    std::ostringstream text;
    text << "Money: refused to " << operation << " " << amount << "; the balance stays " << money;
    engine::Log::Error(text.str());
    return true;
}

void CoinManager::AddMoney(const Number& amount, bool animate) {
    if (Refuses(amount, "add")) return;
    if (animate) MoneyAnimation::Instance()->Play(false);
    money = money + amount;
    Changed();
}

bool CoinManager::SpendMoney(const Number& amount) {
    // Both refusals return false, but only an amount that is no number is logged; being short of
    // money is ordinary play.
    if (Refuses(amount, "spend") || !(money >= amount)) return false;
    money = money - amount;
    Changed();
    return true;
}

void CoinManager::Changed() {
    // Stored before the event, so a listener that reads the save finds the new balance.
    SaveMoney();
    moneyChanged.Invoke();
    StartRoutine(RefreshMoneyText());
}

// The two keys form one number and are read back as a pair, so they must be written together.
void CoinManager::SaveMoney() {
    SaveManager::Save(keys::PlayerCoinMain, static_cast<float>(money.mainPart));
    SaveManager::Save(keys::PlayerCoinPower, money.powerPart);
}

Number CoinManager::GetBoardIncomePerSecond() const {
    Number total(0, 0);
    for (const auto& slot : GridController::Instance()->slots)
        if (slot && slot->level != ItemController::NoUnit) total = total + slot->GetIncomePerSecond();
    return total;
}

// Two hours are worth 7200 times the present income per second.
Number CoinManager::GetBoardIncomeForHours(int hours) const {
    constexpr double SecondsPerMinute = 60, MinutesPerHour = 60;
    return GetBoardIncomePerSecond() * SecondsPerMinute * MinutesPerHour * static_cast<double>(hours);
}

// The balance is read after the wait, so the text shows whatever it is by then, including changes
// made in the meantime.
engine::Routine CoinManager::RefreshMoneyText() {
    co_await engine::FixedStep{};
    if (moneyText) moneyText->text = money.ToString();
    if (moneyTextAnimation) moneyTextAnimation->SetTrigger(ShowTrigger);
}

}  // namespace game
