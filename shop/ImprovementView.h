#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The controls that show one upgrade ladder: the button that buys the next step, its description
// and its price.
struct ImprovementView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> cost;
};

}  // namespace game
