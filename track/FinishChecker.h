#pragma once
#include <string>

#include "core/Number.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleBurst.h"

namespace game {

// The finish line: each time a driving unit's collider enters its trigger, the unit has done a lap
// and is paid its income per lap, scaled by the income boosts, with a rising amount and a burst.
class FinishChecker : public engine::Component {
public:
    // The rising text climbs this far at this speed, then goes.
    static constexpr float RiseHeight = 2;
    static constexpr float RiseSpeed = 2;
    static inline const char* const FloatingTextName = "FloatingText";

    // Builds a world text; its copies rise under the finish line's object.
    engine::Prefab floatingTextTemplate;
    engine::Ref<engine::ParticleBurst> finishParticles;

    void ShowFloatingText(const Number& amount);

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    static void ShowAmount(engine::GameObject& copy, const std::string& text);
    engine::Routine FloatingText(Number amount);
};

}  // namespace game
