#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "core/SaveKeys.h"
#include "engine/desktop/LocalClock.h"
#include "engine/math/DateTime.h"
#include "engine/storage/SqliteStore.h"
#include "scenes/GameScenes.h"
#include "track/CountingIdleMoney.h"

namespace {
namespace fs = std::filesystem;

#ifdef BRASTELMOOR_HAVE_SDL
constexpr float StartMoney = 300;
// Long enough for laps to pay and the leaving time to be rewritten after the first one.
constexpr auto PlayTime = std::chrono::seconds(7);

std::string Key(const std::string& base) {
    return game::StoreKeyPrefix + base;
}

// The real program in a window of SDL's dummy driver, killed outright mid-play as a crash or a power
// cut would end it: only what its frames committed is left.
class KilledRun : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("killed-run-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(folder);
        auto opened = engine::SqliteStore::Open(StorePath());
        ASSERT_TRUE(opened.store) << opened.error;
        // A unit of slot 0 out on the track earns from the first frame.
        opened.store->SetInt(Key(game::keys::ItemControllerNumSpec) + "0", 3);
        opened.store->SetInt(Key(game::keys::ItemControllerField) + "0", 1);
        opened.store->SetFloat(Key(game::keys::PlayerCoinMain), StartMoney);
        opened.store->SetInt(Key(game::keys::PlayerCoinPower), 0);
        opened.store->Commit();
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string StorePath() const { return (folder / "store.sqlite3").string(); }

    void PlayAndKill() {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            ::execl(BRASTELMOOR_APP, BRASTELMOOR_APP, "--scene", "game", "--data-dir", folder.c_str(),
                    static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        std::this_thread::sleep_for(PlayTime);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before it was killed";
    }
};

TEST_F(KilledRun, TheStoreHoldsTheLastFramesProgressAndACurrentLeavingTime) {
    PlayAndKill();
    const engine::DateTime killedAt = engine::LocalClock().Now();
    auto opened = engine::SqliteStore::Open(StorePath());
    ASSERT_TRUE(opened.store) << opened.error;
    const engine::KeyValueStore& store = *opened.store;
    EXPECT_GT(store.GetFloat(Key(game::keys::PlayerCoinMain), 0) *
                  std::pow(10.0f, static_cast<float>(store.GetInt(Key(game::keys::PlayerCoinPower), 0))),
              StartMoney)
        << "no lap income was committed";
    const std::optional<engine::DateTime> left =
        engine::DateTime::Parse(store.GetString(Key(game::keys::TimeLastVisitPlace) + "0", ""));
    ASSERT_TRUE(left) << "no leaving time was committed";
    // The stamp holds whole seconds: one more than the rewrite interval.
    EXPECT_LE(killedAt.SecondsSince(*left), game::CountingIdleMoney::StampInterval + 1);
}
#endif

}  // namespace
