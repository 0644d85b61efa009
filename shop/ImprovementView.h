#pragma once
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"

namespace game {

// The controls that show one upgrade ladder: the button that buys the next step, its description
// and its price.
struct ImprovementView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> cost;
};

}  // namespace game
