/*
 * Settles which asset folder the engine reads, registers the scenes on top of it and lists the
 * scenes whose files get checked.
 */
#include "app/AppScenes.h"

#include <cstdlib>

#include "engine/storage/Assets.h"
#include "scenes/GameScenes.h"
#include "scenes/ShowcaseScene.h"

namespace game {

std::string AssetFolder() {
    const char* given = std::getenv(AssetFolderVariable);
    // A variable that is set but empty counts as not given.
    return given && *given ? given : std::string(BRASTELMOOR_SOURCE_DIR) + "/assets";
}

void RegisterAppScenes(engine::Engine& engine) {
    engine::Assets::SetRoot(AssetFolder());
    RegisterScenes(engine);
    RegisterShowcaseScene(engine);
}

std::vector<std::string> ReachableScenes(const Options& options) {
    std::vector<std::string> scenes{StartSceneName, GameSceneName};
    if (options.scene != StartSceneName && options.scene != GameSceneName) scenes.push_back(options.scene);
    return scenes;
}

}  // namespace game
