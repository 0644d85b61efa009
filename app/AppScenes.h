#pragma once
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace game {

// Names another asset folder than the source tree's (for checks with damaged assets).
inline constexpr const char* AssetFolderVariable = "BRASTELMOOR_ASSETS";

std::string AssetFolder();
// Points the engine at the game's assets and registers every scene the program can start in.
void RegisterAppScenes(engine::Engine& engine);
// The scenes a run may reach: the one asked for and the game's own.
std::vector<std::string> ReachableScenes(const Options& options);

}  // namespace game
