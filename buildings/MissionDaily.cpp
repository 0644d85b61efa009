/*
 * Runs one mission row from counting an event to paying its reward, with the save store as its
 * record between sessions. Awake subscribes to the kind's event, and Start settles whether the
 * stored progress still counts before loading it. Each event then passes through AddProgress,
 * which saves the count and lets Refresh redraw or hide the row.
 */
#include "buildings/MissionDaily.h"

#include "buildings/MissionController.h"
#include "buildings/MissionProgressLabel.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "shop/DonateManager.h"
#include "track/CoinManager.h"

namespace game {
namespace {
// At 10 a second this gives 36000. The label and the payment each work it out anew, so the sum
// paid follows the income at the moment of the claim.
Number HourOfBoardIncome() {
    return CoinManager::Instance()->GetBoardIncomePerSecond() * MissionDaily::SecondsOfIncome;
}

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

int MissionDaily::StoredCount(const std::string& key) {
    return SaveManager::GetIntInRange(key + keys::MissionCurrentCount, 0, 0, SaveManager::MaxCount);
}

bool MissionDaily::StoredClaimed(const std::string& key) {
    return SaveManager::GetInt(key + keys::MissionReward, ClaimedDefault) == 1;
}

int MissionDaily::Today() {
    return engine::Engine::Current().GetPlatform().clock->Now().DayOfYear();
}

void MissionDaily::Awake() {
    CountedEvent().AddListener(*this, [this] { AddProgress(); });
}

void MissionDaily::Start() {
    // A row not drawn today is hidden but carries on, so its old progress is cleared as well.
    if (!isActiveToday) GetGameObject().SetActive(false);
    const int today = Today();
    const bool otherDay = SaveManager::GetInt(missionKey + keys::MissionCurrentDay, 0) != today;
    // A new date resets even if the day number matches, as on day 40 a year later. With the clock
    // set back, day 39 against a stored 40 keeps the count and the claim.
    if (dayChange == MissionDayChange::NewDay || (dayChange == MissionDayChange::SameDay && otherDay))
        StartNewDay(today);
    else if (DoneAndClaimed())
        GetGameObject().SetActive(false);
    currentCount = StoredCount(missionKey);
    if (claimButton) claimButton->onClick.AddListener(*this, [this] { ClaimReward(); });
}

void MissionDaily::StartNewDay(int today) {
    SaveManager::Save(missionKey + keys::MissionCurrentDay, today);
    SaveManager::Save(missionKey + keys::MissionCurrentCount, 0);
    // Written as an explicit 0, since a missing mark reads as claimed.
    SaveManager::Save(missionKey + keys::MissionReward, 0);
}

// Read from the store, so that it holds before the row has started.
bool MissionDaily::DoneAndClaimed() const {
    return StoredCount(missionKey) >= targetCount && StoredClaimed(missionKey);
}

void MissionDaily::AddProgress() {
    ++currentCount;
    SaveManager::Save(missionKey + keys::MissionCurrentCount, currentCount);
    Refresh();
}

void MissionDaily::Refresh() {
    const bool reached = currentCount >= targetCount;
    if (reached && StoredClaimed(missionKey)) {
        GetGameObject().SetActive(false);
        return;
    }
    ShowState(reached);
    // Raised on every refresh while the reached reward is unclaimed, so listeners can hear it more
    // than once.
    if (reached) onCompleted.Invoke();
    if (progressFill)
        progressFill->SetFillAmount(static_cast<float>(currentCount) / static_cast<float>(targetCount));
    if (progressText) progressText->text = MissionProgressLabel(currentCount, targetCount);
    ShowReward();
}

void MissionDaily::ShowState(bool reached) {
    if (claimButton) claimButton->GetGameObject().SetActive(reached);
    SetObjectActive(completeMark.Get(), reached);
    if (progressFill) SetObjectActive(progressFill->GetGameObject().Parent(), !reached);
}

void MissionDaily::ShowReward() {
    const MissionController* controller = MissionController::Instance();
    const bool premium = rewardKind == MissionRewardKind::Premium;
    if (rewardIcon) rewardIcon->sprite = premium ? controller->premiumIcon : controller->moneyIcon;
    if (rewardText)
        rewardText->text = premium ? std::to_string(rewardAmount) : HourOfBoardIncome().ToString();
}

void MissionDaily::ClaimReward() {
    Pay();
    // Stored before the next two calls because both rely on it: Refresh hides the row by this
    // mark, and the controller's listener reads it for the badge.
    SaveManager::Save(missionKey + keys::MissionReward, 1);
    Refresh();
    onRewardClaimed.Invoke();
}

void MissionDaily::Pay() {
    if (rewardKind == MissionRewardKind::Premium)
        DonateManager::Instance()->AddPremium(rewardAmount, true);
    else
        CoinManager::Instance()->AddMoney(HourOfBoardIncome(), true);
}

}  // namespace game
