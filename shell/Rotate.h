#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// Turns its object about the vertical axis at a steady pace, keeping its tilt.
class Rotate : public engine::Component {
public:
    static constexpr float DegreesPerSecond = 100;

    engine::Vec3 angles{};

    void Start() override;
    void Update() override;
};

}  // namespace game
