#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "scenes/GameData.h"

namespace game {

inline constexpr const char* StartSceneName = "start";
inline constexpr const char* GameSceneName = "game";
// Never changes between versions, or stored progress is lost.
inline constexpr const char* StoreKeyPrefix = "Brastelmoor.";

// Registers the builders of every scene of the game with the engine, over the designer data of the
// data folder; throws engine::DataError when a table can't be trusted.
void RegisterScenes(engine::Engine& engine);
void RegisterScenes(engine::Engine& engine, std::shared_ptr<const GameData> data);

}  // namespace game
