#include <iostream>

#include "app/ExitCodes.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/FileLock.h"
#include "engine/storage/SqliteStore.h"
#ifdef BRASTELMOOR_HAVE_SDL
#include "app/WindowedRun.h"
#endif

namespace {
constexpr const char* SaveFileName = "store.sqlite3";
constexpr const char* LockSuffix = ".lock";
}  // namespace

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
    const std::string savePath = folder + "/" + SaveFileName;
    // Held for the whole run: two copies on one save would overwrite each other's keys.
    auto locked = engine::FileLock::Take(savePath + LockSuffix);
    if (!locked.lock) {
        std::cerr << "brastelmoor: "
                  << (locked.heldElsewhere ? "the game is already running on the save " + savePath
                                           : locked.error)
                  << "\n";
        return game::ExitBadSetup;
    }
    auto opened = engine::SqliteStore::Open(savePath);
    if (!opened.store) {
        std::cerr << "brastelmoor: " << opened.error << "\n";
        return game::ExitBadSetup;
    }
    // A save that takes no writes would let a whole session be played and then lost.
    if (std::string why = opened.store->CheckCanCommit(); !why.empty()) {
        std::cerr << "brastelmoor: the save " << savePath << " can't be written: " << why << "\n";
        return game::ExitBadSetup;
    }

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
