#pragma once
#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

namespace game {

// Sends the golden bonus across the screen every interval of real time once the boost building
// stands; the golden-bonus window calls it back to its start when it opens.
class GoldBoostSpawn : public Singleton<GoldBoostSpawn> {
public:
    static inline const char* const MoveTrigger = "move";
    static inline const char* const ResetTrigger = "reset";
    static constexpr float DefaultSpawnInterval = 120;

    // On the flyer itself, an interface element with an anchored position.
    engine::Ref<engine::Animator> flyerAnimation;
    engine::Vec2 flyerStartPosition{};
    float spawnInterval = DefaultSpawnInterval;

    void ResetFlyer();

    void Start() override;

private:
    engine::Routine SpawnLoop();
    static bool BoostBuildingBuilt();
};

}  // namespace game
