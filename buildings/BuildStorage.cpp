#include "buildings/BuildStorage.h"

#include "core/SaveKeys.h"

namespace game {

// A level the designer gave no hours caps nothing away: it counts as no hours.
int BuildStorage::GetOfflineCapSeconds() const {
    if (level < 0 || level >= static_cast<int>(offlineHoursByLevel.size())) return 0;
    return offlineHoursByLevel[level] * SecondsPerHour;
}

const char* BuildStorage::LevelKey() const {
    return keys::BuildStorageLevel;
}

}  // namespace game
