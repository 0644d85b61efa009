#include <iostream>

#include "app/ExitCodes.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "engine/DataFile.h"
#include "engine/Random.h"
#include "engine/SqliteStore.h"
#ifdef BRASTELMOOR_HAVE_SDL
#include "app/WindowedRun.h"
#endif

int main(int argc, char** argv) {
    std::string error;
    auto options = game::ParseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "brastelmoor: " << error << "\n" << game::UsageText();
        return game::ExitBadSetup;
    }
    if (options->help) {
        std::cout << game::UsageText();
        return game::ExitOk;
    }

    std::string folder = options->dataDir.empty() ? engine::DefaultDataFolder() : options->dataDir;
    if (!engine::PrepareDataFolder(folder, error)) {
        std::cerr << "brastelmoor: " << error << "\n";
        return game::ExitBadSetup;
    }
    auto opened = engine::SqliteStore::Open(folder + "/store.sqlite3");
    if (!opened.store) {
        std::cerr << "brastelmoor: " << opened.error << "\n";
        return game::ExitBadSetup;
    }

    engine::Random::InitState(options->seed.value_or(engine::Random::FreshSeed()));
    try {
        if (options->headless) return game::RunHeadless(*options, std::move(opened.store), folder);
#ifdef BRASTELMOOR_HAVE_SDL
        return game::RunWindowed(*options, std::move(opened.store), folder);
#else
        std::cerr << "brastelmoor: this build has no window (SDL2 was not found); run it with --headless\n";
        return game::ExitBadSetup;
#endif
    } catch (const engine::DataError& e) {
        // Designer data the game can't trust: refuse to start rather than play with it.
        std::cerr << "brastelmoor: " << e.what() << "\n";
        return game::ExitBadSetup;
    }
}
