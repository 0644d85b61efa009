/*
 * Supplies the save key under which the base class keeps the level.
 */
#include "buildings/BuildBoosts.h"

#include "core/SaveKeys.h"

namespace game {

const char* BuildBoosts::LevelKey() const {
    return keys::BuildBoostsLevel;
}

}  // namespace game
