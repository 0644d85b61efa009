#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// Keeps a cloud layer over the object named "God" across the ground, at the layer's own height.
class SurroundClouds : public engine::Component {
public:
    static constexpr const char* GodName = "God";

    engine::Ref<engine::GameObject> god;

    void Start() override;
    void Update() override;
};

}  // namespace game
