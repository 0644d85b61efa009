/*
 * Runs one endless loop that triggers the flyer's animation and then waits, while ResetFlyer puts
 * the flyer back on request without touching the loop's timing.
 */
#include "track/GoldBoostSpawn.h"

#include "buildings/BuildBoosts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void GoldBoostSpawn::Start() {
    StartRoutine(SpawnLoop());
}

bool GoldBoostSpawn::BoostBuildingBuilt() {
    const BuildBoosts* building = BuildBoosts::Instance();
    return building && building->GetLevel() > 0;
}

engine::Routine GoldBoostSpawn::SpawnLoop() {
    for (;;) {
        // The building is checked again each round, so one built during a wait gets its first
        // flight when that wait ends, up to 120 seconds later by default.
        if (flyerAnimation && BoostBuildingBuilt()) flyerAnimation->SetTrigger(MoveTrigger);
        // Real time: a slowed or paused game still sees the bonus on schedule.
        co_await engine::RealSeconds{spawnInterval};
    }
}

void GoldBoostSpawn::ResetFlyer() {
    if (!flyerAnimation) return;
    flyerAnimation->SetTrigger(ResetTrigger);
    if (auto* rect = flyerAnimation->GetGameObject().GetComponent<engine::RectTransform>())
        rect->anchoredPosition = flyerStartPosition;
}

}  // namespace game
