/*
 * Keeps the player's level and points in step between memory, the store and the display. Awake
 * restores both; AddPoints then either saves and shows the new sum or hands over to LevelUp, which
 * updates the board, the new-level window and the track.
 */
#include "core/LevelManager.h"

#include <string>

#include "board/GridController.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "shop/ScreenNewLevel.h"
#include "track/StartController.h"

namespace game {

void LevelManager::Awake() {
    level = SaveManager::GetIntInRange(keys::CurrentLevel, FirstLevel, FirstLevel, MaxLevel);
    pointsPerLevel = ComputePointsPerLevel(level);
    // The level must be restored first, as it sets the upper bound: level 1 needs 5 points, so at
    // most 4 are restored and no level-up is already due.
    points = SaveManager::GetIntInRange(keys::CurrentPointPerLevel, 0, 0, pointsPerLevel - 1);
    ShowProgress();
    if (levelText) levelText->text = std::to_string(level);
}

void LevelManager::AddPoints(int unitLevel) {
    points += unitLevel + 1;
    if (points >= pointsPerLevel) {
        LevelUp();
        return;
    }
    SaveManager::Save(keys::CurrentPointPerLevel, points);
    ShowProgress();
}

void LevelManager::LevelUp() {
    const int before = level;
    ++level;
    GridController* grid = GridController::Instance();
    if (before == FirstLevel) grid->boxSpawnInterval = GridController::LaterInterval;
    ScreenNewLevel::Instance()->Show(level);
    if (levelText) levelText->text = std::to_string(level);
    // layerOpenings is indexed by level, so levels past its end leave the layers alone.
    if (static_cast<size_t>(level) < grid->layerOpenings.size()) grid->RefreshOpenLayers();
    StartController::Instance()->RecountPlaces();
    pointsPerLevel = ComputePointsPerLevel(level);
    SaveManager::Save(keys::CurrentPointPerLevel, 0);
    points = 0;
    ShowProgress();
    SaveManager::Save(keys::CurrentLevel, level);
    // Raised last, so listeners find the new level, its new target and zero points in place.
    levelUp.Invoke();
}

void LevelManager::ShowProgress() {
    if (progressBar)
        progressBar->SetFillAmount(static_cast<float>(points) / static_cast<float>(pointsPerLevel));
    if (pointsText) pointsText->text = std::to_string(points) + "/" + std::to_string(pointsPerLevel);
}

}  // namespace game
