#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "core/SaveKeys.h"
#include "engine/storage/SqliteStore.h"
#include "scenes/GameScenes.h"

namespace {
namespace fs = std::filesystem;

// How the program is run: the window (SDL's dummy driver) first builds trial scenes to check the
// pictures, which draw too.
struct Mode {
    const char* name;
    const char* environment;
    const char* flag;
};

// New games of the real program, each in a data folder of its own, read back from their stores.
class SeededRun : public ::testing::TestWithParam<Mode> {
protected:
    fs::path folder = fs::temp_directory_path() / ("seeded-run-" + std::to_string(::getpid()));
    int games = 0;
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // Exit status of one frame of the game scene with the given extra arguments.
    int Run(const std::string& arguments, fs::path& data) {
        data = folder / ("game" + std::to_string(games++));
        const std::string command = std::string("env ") + GetParam().environment + " " + BRASTELMOOR_APP +
                                    " " + GetParam().flag + " --scene game --frames 1 --data-dir " +
                                    data.string() + " " + arguments + " > /dev/null 2>&1";
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // The daily pair a new game drew.
    std::pair<int, int> NewGameMissions(const std::string& arguments = "") {
        fs::path data;
        EXPECT_EQ(Run(arguments, data), 0);
        auto opened = engine::SqliteStore::Open((data / "store.sqlite3").string());
        if (!opened.store) {
            ADD_FAILURE() << opened.error;
            return {-1, -1};
        }
        const std::string prefix = game::StoreKeyPrefix;
        return {opened.store->GetInt(prefix + game::keys::MissionDailyFirstMission, -1),
                opened.store->GetInt(prefix + game::keys::MissionDailySecondMission, -1)};
    }
};

TEST_P(SeededRun, NewGamesDrawDifferentDailyMissions) {
    std::set<std::pair<int, int>> pairs;
    // Six games of thirty possible pairs: all alike would be one chance in 24 million.
    for (int i = 0; i < 6; ++i) pairs.insert(NewGameMissions());
    EXPECT_GT(pairs.size(), 1u);
}

TEST_P(SeededRun, TheSameSeedRepeatsTheDraw) {
    for (const char* seed : {"1", "2", "77"}) {
        SCOPED_TRACE(seed);
        const std::string arguments = std::string("--seed ") + seed;
        EXPECT_EQ(NewGameMissions(arguments), NewGameMissions(arguments));
    }
}

TEST_P(SeededRun, AnUnusableSeedIsRefused) {
    for (const char* seed : {"", "-1", "abc", "12x", "2147483648", "1.5"}) {
        SCOPED_TRACE(seed);
        fs::path data;
        EXPECT_EQ(Run(std::string("--seed '") + seed + "'", data), 2);
        EXPECT_FALSE(fs::exists(data / "store.sqlite3")) << "a refused run must not start a game";
    }
}

const Mode Modes[] = {
    {"Headless", "", "--headless"},
    {"Windowed", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", ""},
};
INSTANTIATE_TEST_SUITE_P(Modes, SeededRun, ::testing::ValuesIn(Modes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
