#pragma once
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/platform/KeyValueStore.h"

namespace game {

// Runs the game with no window: a fixed clock, recorded drawing and sound, --frames frames (one
// when not given) at 60 per second.
int RunHeadless(const Options& options, std::unique_ptr<engine::KeyValueStore> store,
                const std::string& dataFolder);

}  // namespace game
