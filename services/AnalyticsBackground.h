#pragma once

#include "engine/core/Component.h"

namespace game {

// Starts the statistics service when its scene starts. The game sends it nothing of its own.
class AnalyticsBackground : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
