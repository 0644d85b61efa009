/*
 * Hands MissionDaily the grid's merge event to subscribe to.
 */
#include "buildings/Mission5Merge.h"

#include "board/GridController.h"

namespace game {

engine::Event<>& Mission5Merge::CountedEvent() {
    return GridController::Instance()->GetMergedEvent();
}

}  // namespace game
