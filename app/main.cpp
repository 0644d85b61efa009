#include <iostream>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/SqliteStore.h"
#include "engine/headless/HeadlessPlatform.h"
#include "scenes/GameScenes.h"

namespace {
constexpr int ExitBadSetup = 2;
constexpr double FrameSeconds = 1.0 / 60.0;

int RunHeadless(const game::Options& options, std::unique_ptr<engine::KeyValueStore> store,
                const std::string& dataFolder) {
    engine::Platform platform = engine::MakeHeadlessPlatform(std::move(store));
    auto* system = static_cast<engine::HeadlessSystem*>(platform.system.get());
    system->dataPath = dataFolder;
    if (!options.lang.empty()) system->language = options.lang;

    engine::Engine engine(std::move(platform));
    game::RegisterScenes(engine);
    if (!engine.HasScene(options.scene)) {
        std::cerr << "brastelmoor: there is no scene named '" << options.scene << "'\n";
        return ExitBadSetup;
    }
    engine.LoadScene(options.scene);
    int frames = options.frames < 0 ? 1 : options.frames;
    for (int i = 0; i < frames && !engine.GetPlatform().system->QuitRequested(); ++i) engine.Frame(FrameSeconds);
    engine.Quit();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = game::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "brastelmoor: " << error << "\n" << game::UsageText();
        return ExitBadSetup;
    }
    if (options->help) {
        std::cout << game::UsageText();
        return 0;
    }

    std::string folder = options->dataDir.empty() ? engine::DefaultDataFolder() : options->dataDir;
    if (!engine::PrepareDataFolder(folder, error)) {
        std::cerr << "brastelmoor: " << error << "\n";
        return ExitBadSetup;
    }
    auto opened = engine::SqliteStore::Open(folder + "/store.sqlite3");
    if (!opened.store) {
        std::cerr << "brastelmoor: " << opened.error << "\n";
        return ExitBadSetup;
    }

    if (!options->headless) {
        std::cerr << "brastelmoor: this build has no window yet; run it with --headless\n";
        return ExitBadSetup;
    }
    return RunHeadless(*options, std::move(opened.store), folder);
}
