/*
 * Plays a fixed number of frames on the headless platform and turns the outcome into an exit
 * status. The store moves into the platform, the start scene's name is checked, and only after
 * Quit is the store asked about its last commit.
 */
#include "app/HeadlessRun.h"

#include <iostream>

#include "app/AppScenes.h"
#include "app/ExitCodes.h"
#include "app/SessionEnd.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Presentation.h"

namespace game {
namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
}

int RunHeadless(const Options& options, std::unique_ptr<engine::KeyValueStore> store,
                const std::string& dataFolder) {
    engine::Platform platform = engine::MakeHeadlessPlatform(std::move(store));
    // The cast is unchecked: it relies on MakeHeadlessPlatform supplying a HeadlessSystem.
    auto* system = static_cast<engine::HeadlessSystem*>(platform.system.get());
    system->dataPath = dataFolder;
    if (!options.lang.empty()) system->language = options.lang;

    engine::Engine engine(std::move(platform));
    RegisterAppScenes(engine);
    if (!engine.HasScene(options.scene)) {
        std::cerr << "brastelmoor: there is no scene named '" << options.scene << "'\n";
        return ExitBadSetup;
    }
    engine::Presentation::Attach(engine);
    // Here, after any trial builds of the scenes, so that the game's first draws are the seed's.
    SeedRandomDraws(options);
    engine.LoadScene(options.scene);
    // Not given is -1 and becomes one frame, while --frames 0 stays 0 and steps none.
    int frames = options.frames < 0 ? 1 : options.frames;
    for (int i = 0; i < frames && !engine.GetPlatform().system->QuitRequested(); ++i)
        engine.Frame(FrameSeconds);
    engine.Quit();
    return SessionEndStatus(*engine.GetPlatform().store, ExitOk);
}

}  // namespace game
