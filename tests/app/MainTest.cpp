/*
 * Runs the real program as a child process and judges it by its exit status and error output.
 * Start forks and executes it without a shell, Wait turns its end into one number, and Slurp reads
 * what it wrote. One suite feeds it unusable command lines; the other gives it a save of its own
 * that is read-only, locked by another copy, short of space or in good order. The tests tell three
 * results apart: 2 for a refused start, 1 for a session that could not be saved, and 0 for
 * success.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string errors;
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the program with its error output in errFile; a file size limit stands in for a full disk.
pid_t Start(const std::vector<std::string>& args, const fs::path& errFile,
            std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    // Everything the child needs is made before the fork: it only redirects and executes.
    std::vector<char*> argv{const_cast<char*>(BRASTELMOOR_APP)};
    // The pointers borrow from args, which outlives the fork; the child then works on its own copy
    // of that memory.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const rlimit limit{fileSizeLimit.value_or(RLIM_INFINITY), fileSizeLimit.value_or(RLIM_INFINITY)};
    pid_t pid = ::fork();
    // The parent leaves here with the child's id and has to pass it to Wait, or the ended child
    // stays a zombie.
    if (pid != 0) return pid;
    // O_TRUNC matters when a test plays twice into the same file: messages of the first run must
    // not satisfy checks on the second.
    int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int none = ::open("/dev/null", O_WRONLY);
    ::dup2(none, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    // Both settings survive execv: an ignored signal stays ignored and the limit stays in force in
    // the new program.
    if (fileSizeLimit) {
        // A write past the limit then fails as on a full disk instead of killing the program.
        ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(BRASTELMOOR_APP, argv.data());
    ::_exit(127);
}

// Blocks until the child ends. 127 means that execv failed in the child, and -1 that a signal
// ended it.
int Wait(pid_t pid) {
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Whether process pid holds a whole-file lock on file (read from the kernel's list, so that looking
// never takes the lock itself).
bool HoldsLock(pid_t pid, const fs::path& file) {
    struct stat info {};
    // A file that does not exist yet counts as unlocked, so a caller can poll from before the
    // program creates it.
    if (::stat(file.c_str(), &info) != 0) return false;
    // The kernel writes the file as major:minor:inode followed by a space. With both delimiters,
    // inode 567 is searched as ":567 " and does not match 08:01:5678.
    const std::string inode = ":" + std::to_string(info.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("FLOCK") != std::string::npos &&
            line.find(" " + std::to_string(pid) + " ") != std::string::npos &&
            line.find(inode) != std::string::npos)
            return true;
    return false;
}

class ProgramStarts : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("program-starts-" + std::to_string(::getpid()));
    // Built from the member above, as store is from this one, so the declaration order must stay.
    fs::path save = folder / "save";
    fs::path store = save / "store.sqlite3";

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override {
        // An immutable file can't be deleted even by root, so the flag has to go before the folder
        // does. Where there is no store, the call just returns false.
        SetImmutable(false);
        fs::remove_all(folder);
    }

    Outcome Run(const std::vector<std::string>& args, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        const fs::path err = folder / "stderr.txt";
        // Waiting comes first: the error file is complete only once the program has ended.
        const int status = Wait(Start(args, err, fileSizeLimit));
        return {status, Slurp(err)};
    }
    // A short headless session on the test's own save.
    Outcome Play(int frames, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        return Run({"--headless", "--scene", "game", "--frames", std::to_string(frames), "--data-dir", save},
                   fileSizeLimit);
    }

    // Root writes through a read-only mode, so only the immutable flag makes the file truly unwritable.
    bool SetImmutable(bool on) {
        int fd = ::open(store.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        // The present flags are read first so that only the immutable bit changes. If reading
        // fails, as on a file system without such flags, nothing is written and the result is
        // false.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
};

// A command line whose value the program can't use, and words of its refusal.
struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};
// GoogleTest finds this by argument type and shows the case's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const BadLine& line, std::ostream* out) {
    *out << line.name;
}
class RefusedCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(RefusedCommandLines, StopWithAMessageBeforeAnythingRuns) {
    const fs::path err = fs::temp_directory_path() / ("refused-line-" + std::to_string(::getpid()) + ".txt");
    const int status = Wait(Start(GetParam().args, err));
    const std::string errors = Slurp(err);
    // Removed before the checks, so the file is gone whether or not they pass.
    fs::remove(err);
    EXPECT_EQ(status, 2) << errors;
    EXPECT_NE(errors.find(GetParam().message), std::string::npos) << errors;
}

// FramesPastAnInt is made of digits only: 99999999999 is above 2147483647, the largest 32-bit int,
// so it tests the range and not the spelling.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedCommandLines,
    ::testing::Values(
        BadLine{"EmptyDataFolder",
                {"--headless", "--frames", "1", "--data-dir", ""},
                "--data-dir takes a folder, not ''"},
        BadLine{"ScreenshotWithoutWindow",
                {"--headless", "--frames", "1", "--screenshot", "/tmp/never.png"},
                "--screenshot needs a window"},
        BadLine{
            "EmptyScreenshotName", {"--frames", "1", "--screenshot", ""}, "--screenshot takes a file name"},
        BadLine{"ScreenshotOfNoFrame", {"--frames", "0", "--screenshot", "/tmp/never.png"}, "--frames 0"},
        BadLine{"EmptySceneName", {"--headless", "--scene", ""}, "--scene takes a scene name"},
        BadLine{"NegativeFrames", {"--headless", "--frames", "-3"}, "--frames takes a whole number"},
        BadLine{
            "FramesPastAnInt", {"--headless", "--frames", "99999999999"}, "--frames takes a whole number"},
        BadLine{"EmptySeed",
                {"--headless", "--seed", ""},
                "--seed takes a whole number from 0 to 2147483647, not ''"},
        BadLine{"OtherLanguage", {"--headless", "--lang", "de"}, "--lang takes ru or en, not 'de'"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST_F(ProgramStarts, ASaveThatTakesNoWritesStopsTheStartNamingTheFileAndTheReason) {
    // The first session creates the store, which must exist before it can be made read-only.
    ASSERT_EQ(Play(1).status, 0);
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::geteuid() == 0 && !SetImmutable(true))
        GTEST_SKIP() << "running as root where files can't be made immutable: a read-only mode alone doesn't "
                        "stop root's writes";
    const Outcome out = Play(60);
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.errors.find("the save " + store.string() + " can't be written: "), std::string::npos)
        << out.errors;
    // The two ways of blocking writes fail differently: the immutable flag gives EPERM, "Operation
    // not permitted", and the file mode gives EACCES, "Permission denied".
    EXPECT_NE(out.errors.find(::geteuid() == 0 ? "not permitted" : "Permission denied"), std::string::npos)
        << out.errors;
}

TEST_F(ProgramStarts, ASecondCopyOnTheSameSaveStopsWhileTheFirstPlays) {
    const fs::path firstErr = folder / "first.txt";
    // The huge frame count keeps the first copy playing until it is killed below. Its errors go to
    // a file of their own because Play writes to stderr.txt.
    const pid_t first =
        Start({"--headless", "--scene", "game", "--frames", "100000000", "--data-dir", save}, firstErr);
    // Starting the second copy before the first holds the lock would let either one win. The time
    // limit keeps a first copy that never takes the lock from hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!HoldsLock(first, store.string() + ".lock") && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const Outcome second = Play(1);
    ::kill(first, SIGKILL);
    // Returns once the killed process is really gone, so the last Play can't run into its lock.
    Wait(first);
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.errors.find("already running on the save " + store.string()), std::string::npos)
        << second.errors;
    // The lock goes with the process, also when it is killed.
    EXPECT_EQ(Play(1).status, 0);
}

TEST_F(ProgramStarts, ASessionWhoseLastCommitFailedSaysSoAndFails) {
    // Room for the new store and its first commits, not for a whole session.
    constexpr rlim_t RoomOnDisk = 40 * 1024;
    // The limit applies to each file separately: no single file may grow past 40960 bytes.
    const Outcome out = Play(600, RoomOnDisk);
    EXPECT_EQ(out.status, 1) << out.errors;
    EXPECT_NE(out.errors.find("the game was not saved: cannot commit"), std::string::npos) << out.errors;
    EXPECT_NE(out.errors.find(store.string()), std::string::npos) << out.errors;
}

TEST_F(ProgramStarts, ASessionOnAWritableSaveEndsWell) {
    const Outcome out = Play(120);
    EXPECT_EQ(out.status, 0) << out.errors;
    // The counterpart of the test above: without a size limit, no save failure may be reported.
    EXPECT_EQ(out.errors.find("not saved"), std::string::npos) << out.errors;
}

}  // namespace
