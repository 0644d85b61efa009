#include "shop/ScreenNewLevel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "board/GridController.h"
#include "engine/Log.h"

namespace game {

void ScreenNewLevel::Show(int level) {
    engine::Log::Info("New level " + std::to_string(level));
    GridController* grid = GridController::Instance();
    // A unit one level below the board's highest; only a merge raises the player, so it is at least 1.
    const int highest = grid->GetMaxUnitLevel();
    grid->EnqueueBoxes(std::make_shared<BoxQueueElement>(std::max(0, highest - 1), grid->rewardBoxSprite), 1);
}

}  // namespace game
