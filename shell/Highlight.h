#pragma once
#include "engine/core/Component.h"

namespace game {

// Sets its animator going at a random pace, so that neighbouring highlights never shine in step.
class Highlight : public engine::Component {
public:
    static constexpr float SlowestSpeed = 0.5f;
    static constexpr float FastestSpeed = 1.5f;

    void Start() override;
};

}  // namespace game
