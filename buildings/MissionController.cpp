#include "buildings/MissionController.h"

#include <optional>

#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"

namespace game {
namespace {
// The stored date is the date part of the date-time text; read back as that day's midnight.
constexpr size_t DateLength = 10;
constexpr const char* MidnightText = " 00:00:00";
}  // namespace

void MissionController::Awake() {
    for (const engine::Ref<MissionDaily>& mission : missions)
        if (mission) mission->GetOnRewardClaimed().AddListener(*this, [this] { RefreshBadge(); });
    const engine::DateTime now = engine::Engine::Current().GetPlatform().clock->Now();
    const MissionDayChange change = ChangeSinceStoredDraw(now);
    for (const engine::Ref<MissionDaily>& mission : missions)
        if (mission) mission->SetDayChange(change);
    if (change != MissionDayChange::NewDay) {
        ActivatePair(StoredMission(keys::MissionDailyFirstMission, FirstMissionDefault),
                     StoredMission(keys::MissionDailySecondMission, SecondMissionDefault));
        RefreshBadge();
        // A save from before the full date was kept starts keeping it on the pair's day.
        if (!SaveManager::HasKey(keys::MissionDailyDate))
            SaveManager::Save(keys::MissionDailyDate, DateText(now));
        return;
    }
    if (newMissionsBadge) newMissionsBadge->SetActive(true);
    PickTodaysMissions();
    SaveManager::Save(keys::MissionDaily, now.DayOfYear());
    SaveManager::Save(keys::MissionDailyDate, DateText(now));
}

// Only a later date than the pair's starts a new day; a clock set back keeps the pair and its claims.
MissionDayChange MissionController::ChangeSinceStoredDraw(engine::DateTime now) const {
    const std::optional<engine::DateTime> drawn =
        engine::DateTime::Parse(SaveManager::GetString(keys::MissionDailyDate, "") + MidnightText);
    if (!drawn) {
        const bool sameDay = SaveManager::GetInt(keys::MissionDaily, 0) == now.DayOfYear();
        return sameDay ? MissionDayChange::SameDay : MissionDayChange::NewDay;
    }
    const engine::DateTime today = *engine::DateTime::FromParts(now.Year(), now.Month(), now.Day());
    if (today > *drawn) return MissionDayChange::NewDay;
    return today < *drawn ? MissionDayChange::ClockBack : MissionDayChange::SameDay;
}

std::string MissionController::DateText(engine::DateTime when) {
    return when.ToString().substr(0, DateLength);
}

// A number past the list would draw no mission today; it reads as the default.
int MissionController::StoredMission(const char* key, int defaultIndex) const {
    const int last = static_cast<int>(missions.size()) - 1;
    if (last < 0) return defaultIndex;
    return SaveManager::GetIntInRange(key, defaultIndex, 0, last);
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
    const int first = StoredMission(keys::MissionDailyFirstMission, FirstMissionDefault);
    const int second = StoredMission(keys::MissionDailySecondMission, SecondMissionDefault);
    if (IsDoneAndClaimed(first) && IsDoneAndClaimed(second) && newMissionsBadge)
        newMissionsBadge->SetActive(false);
}

}  // namespace game
