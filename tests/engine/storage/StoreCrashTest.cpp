/*
 * Kills a writer process at random moments and checks that the SQLite file it leaves holds the
 * state of one whole frame, not a mixture. StateAfter is the model: it rebuilds the expected
 * contents from the frame number alone, and ReadWholeFrame reads the stored number, then compares
 * values and key set with that model. The child is reaped before the file is opened, so nothing is
 * still writing to it. Rounds within a test share one file, so a later child starts from what the
 * former left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"

namespace {
namespace fs = std::filesystem;
using engine::SqliteStore;
using Value = SqliteStore::Value;

constexpr int Kills = 60;
constexpr int MaxKillDelayMs = 30;

// The child's frame, computed independently: key -> value after frames 1..frame.
constexpr int IntKeys = 6;
constexpr int FloatKeys = 6;
constexpr int TextKeys = 7;
constexpr uint32_t BitSpreader = 2654435761u;
constexpr int TextSpread = 64;
constexpr int32_t SeventhEvery = 7;

// The map keeps its keys sorted, and ReadWholeFrame relies on that order when it compares them
// with Keys(). Frame 30 gives int5 = 180, no "odd" and seventh = "s28"; frame 45 gives odd = 45
// and seventh = "s42".
std::map<std::string, Value> StateAfter(int32_t frame) {
    std::map<std::string, Value> state;
    if (frame == 0) return state;
    state["frame"] = frame;
    for (int i = 0; i < IntKeys; ++i) state["int" + std::to_string(i)] = frame * (i + 1);
    for (int i = 0; i < FloatKeys; ++i) {
        // Unsigned multiplication wraps, so widely differing bit patterns come up and NaN is a
        // possible value.
        state["float" + std::to_string(i)] =
            std::bit_cast<float>(static_cast<uint32_t>(frame) * BitSpreader + i);
    }
    for (int i = 0; i < TextKeys; ++i) {
        // The quotes and the semicolon would break SQL text with values pasted into it. The run of
        // letters is 0 to 63 long: in frame 64 text0 has none and text1 a single 'b'.
        state["text" + std::to_string(i)] = "f'" + std::to_string(frame) + "\"; " +
                                            std::string((frame + i) % TextSpread, static_cast<char>('a' + i));
    }
    // On even frames the key must be absent, so one left over from the frame before fails the key
    // comparison.
    if (frame % 2 == 1) state["odd"] = frame;
    int32_t seventh = frame / SeventhEvery * SeventhEvery;
    if (seventh > 0) state["seventh"] = "s" + std::to_string(seventh);
    return state;
}

void ExpectHolds(const SqliteStore& store, const std::string& key, const Value& expected) {
    if (const auto* v = std::get_if<int32_t>(&expected)) {
        EXPECT_EQ(store.GetInt(key, -1), *v) << key;
    }
    if (const auto* v = std::get_if<float>(&expected)) {
        // Compared as bits, since NaN equals nothing, not even itself, while 0.0 equals -0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, 0.0f)), std::bit_cast<uint32_t>(*v)) << key;
    }
    if (const auto* v = std::get_if<std::string>(&expected)) {
        EXPECT_EQ(store.GetString(key, "<absent>"), *v) << key;
    }
}

// Opens the file with SQLite alone, before the store could repair or move anything.
std::string IntegrityVerdict(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new and valid empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        bool row = sqlite3_step(statement) == SQLITE_ROW;
        // Both texts belong to SQLite, so they are copied into verdict before the statement and
        // the connection go away.
        verdict = row ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return verdict;
}

// Checks that the store holds exactly the state after some whole frame, and gives that frame.
void ReadWholeFrame(const std::string& path, int32_t& frame) {
    engine::LogCapture log;
    auto opened = SqliteStore::Open(path);
    // A failed ASSERT returns from this function only, hence the void result, the frame given by
    // reference and the ASSERT_NO_FATAL_FAILURE around the calls.
    ASSERT_NE(opened.store, nullptr) << opened.error;
    ASSERT_TRUE(log.Lines().empty()) << log.Lines().front();
    frame = opened.store->GetInt("frame", 0);
    auto expected = StateAfter(frame);
    std::vector<std::string> keys;
    for (const auto& [key, value] : expected) {
        ExpectHolds(*opened.store, key, value);
        keys.push_back(key);
    }
    EXPECT_EQ(opened.store->Keys(), keys) << "frame " << frame;
}

// Starts the writer with its stdout on a pipe, whose reading end goes to ready.
pid_t StartChild(const std::string& path, const std::string& lastFrame, int& ready) {
    std::vector<std::string> args = {PROGRAM_store_crash_child, path};
    if (!lastFrame.empty()) args.push_back(lastFrame);
    // These pointers lead into the strings of args, which must stay unchanged until execv.
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        // Never outlive a test run that dies itself.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execv(argv[0], argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and buffered output inherited
        // from the test process.
        _exit(127);
    }
    // If the parent kept this end open, read would block for ever on a child that died early
    // instead of returning 0.
    close(ends[1]);
    ready = ends[0];
    return pid;
}

// Waits for the writer's word that its store is open; false if it ended first.
bool WaitUntilReady(int ready) {
    char first = 0;
    return read(ready, &first, 1) == 1;
}

class StoreCrashTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the folder's name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "brastelmoor-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder + "/store.sqlite3";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
    std::string path;
};

TEST_F(StoreCrashTest, ChildWritesUpToItsLastFrameAndContinuesFromTheStoredOne) {
    for (int32_t last : {30, 45}) {
        int ready = -1;
        pid_t pid = StartChild(path, std::to_string(last), ready);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(WaitUntilReady(ready));
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Closed after the wait, because writing to a pipe without a reader raises SIGPIPE in the
        // child.
        close(ready);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        int32_t frame = 0;
        ASSERT_NO_FATAL_FAILURE(ReadWholeFrame(path, frame));
        EXPECT_EQ(frame, last);
    }
}

TEST_F(StoreCrashTest, AKilledWriterLeavesSomeWholeFrameAndNeverLosesOne) {
    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, MaxKillDelayMs);

    int32_t previous = 0;
    int advances = 0;
    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int ready = -1;
        pid_t pid = StartChild(path, "", ready);
        ASSERT_GT(pid, 0);
        bool started = WaitUntilReady(ready);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        close(ready);
        // A signal can also be sent to a child that has exited but is not yet reaped; only the
        // status tells which of the two ended it.
        ASSERT_TRUE(started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended by itself: " << status;

        ASSERT_EQ(IntegrityVerdict(path), "ok");
        int32_t frame = 0;
        ASSERT_NO_FATAL_FAILURE(ReadWholeFrame(path, frame));
        // Equality is allowed, as the kill may come before the next commit.
        ASSERT_GE(frame, previous);
        advances += frame > previous ? 1 : 0;
        previous = frame;
    }
    // Kills that all land before the first commit would prove nothing.
    EXPECT_GE(advances, Kills / 2);
}

}  // namespace
