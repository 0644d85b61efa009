#pragma once
#include "engine/core/Engine.h"

namespace game {

inline constexpr const char* ShowcaseSceneName = "showcase";

// A development scene that puts every kind of drawing, control, animation and sound on one screen.
void RegisterShowcaseScene(engine::Engine& engine);

}  // namespace game
