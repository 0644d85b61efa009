#include "buildings/MissionController.h"

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/Random.h"

namespace game {

void MissionController::Awake() {
    for (const engine::Ref<MissionDaily>& mission : missions)
        if (mission) mission->GetOnRewardClaimed().AddListener(*this, [this] { RefreshBadge(); });
    const int today = MissionDaily::Today();
    if (SaveManager::GetInt(keys::MissionDaily, 0) == today) {
        ActivatePair(SaveManager::GetInt(keys::MissionDailyFirstMission, FirstMissionDefault),
                     SaveManager::GetInt(keys::MissionDailySecondMission, SecondMissionDefault));
        RefreshBadge();
        return;
    }
    if (newMissionsBadge) newMissionsBadge->SetActive(true);
    PickTodaysMissions();
    SaveManager::Save(keys::MissionDaily, today);
}

void MissionController::PickTodaysMissions() {
    const int count = static_cast<int>(missions.size());
    const int first = engine::Random::Range(0, count);
    int second = engine::Random::Range(0, count);
    // A list of one would never give a second mission.
    while (second == first && count > 1) second = engine::Random::Range(0, count);
    ActivatePair(first, second);
    SaveManager::Save(keys::MissionDailyFirstMission, first);
    SaveManager::Save(keys::MissionDailySecondMission, second);
}

void MissionController::ActivatePair(int first, int second) {
    for (int index : {first, second})
        if (index >= 0 && index < static_cast<int>(missions.size()) && missions[index])
            missions[index]->SetActiveToday(true);
}

bool MissionController::IsDoneAndClaimed(int index) const {
    return index >= 0 && index < static_cast<int>(missions.size()) && missions[index] &&
           missions[index]->DoneAndClaimed();
}

void MissionController::RefreshBadge() {
    const int first = SaveManager::GetInt(keys::MissionDailyFirstMission, FirstMissionDefault);
    const int second = SaveManager::GetInt(keys::MissionDailySecondMission, SecondMissionDefault);
    if (IsDoneAndClaimed(first) && IsDoneAndClaimed(second) && newMissionsBadge)
        newMissionsBadge->SetActive(false);
}

}  // namespace game
