/*
 * Names the booster controller's maxed-speed-boost event as the one this mission counts.
 */
#include "buildings/MissionMaxBoost.h"

#include "boosters/BoosterController.h"

namespace game {

engine::Event<>& MissionMaxBoost::CountedEvent() {
    return BoosterController::Instance()->GetOnSpeedBoostMaxed();
}

}  // namespace game
