#pragma once
#include <string>

#include "engine/Engine.h"

namespace game {

inline constexpr const char* StartSceneName = "start";
inline constexpr const char* GameSceneName = "game";
// Never changes between versions, or stored progress is lost.
inline constexpr const char* StoreKeyPrefix = "Brastelmoor.";

// Registers the builders of every scene of the game with the engine.
void RegisterScenes(engine::Engine& engine);

}  // namespace game
