/*
 * Restores the garage's level on creation and stores it after each improve call, a refused one
 * included.
 */
#include "buildings/BuildGarage.h"

#include "core/SaveKeys.h"
#include "core/SaveManager.h"

namespace game {

void BuildGarage::Awake() {
    RestoreLevel(keys::BuildGarageLevel);
}

void BuildGarage::Improve() {
    Build::Improve();
    SaveManager::Save<int>(keys::BuildGarageLevel, level);
}

}  // namespace game
