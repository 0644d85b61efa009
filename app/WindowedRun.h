#pragma once
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/platform/KeyValueStore.h"

namespace game {

// Opens the window and runs the game at 60 frames per second until it is closed, or for --frames
// frames, saving the last one with --screenshot. Checks the display and every file the scenes use
// before the window opens.
int RunWindowed(const Options& options, std::unique_ptr<engine::KeyValueStore> store,
                const std::string& dataFolder);

}  // namespace game
