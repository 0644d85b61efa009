/*
 * Tells the base class which save key holds this building's level.
 */
#include "buildings/BuildMission.h"

#include "core/SaveKeys.h"

namespace game {

const char* BuildMission::LevelKey() const {
    return keys::BuildMissionLevel;
}

}  // namespace game
