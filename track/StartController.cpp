#include "track/StartController.h"

#include <algorithm>

#include "board/GridController.h"
#include "core/LevelManager.h"

namespace game {

void StartController::RecountPlaces() {
    const int n = LevelManager::Instance()->level +
                  GridController::Instance()->GetMaxUnitLevel() / LevelsPerPlace + BasePlaces;
    placeCount = std::min(n, MaxPlaces);
}

void StartController::RemoveTrackUnit(const engine::GameObject* unit) {
    std::erase_if(trackUnits,
                  [unit](const engine::Ref<engine::GameObject>& u) { return !u || u.Get() == unit; });
}

}  // namespace game
