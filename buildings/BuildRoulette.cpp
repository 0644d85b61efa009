/*
 * Picks the save key that LockableBuild reads and writes.
 */
#include "buildings/BuildRoulette.h"

#include "core/SaveKeys.h"

namespace game {

const char* BuildRoulette::LevelKey() const {
    return keys::BuildRouletteLevel;
}

}  // namespace game
