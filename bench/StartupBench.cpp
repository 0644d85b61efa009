// Process start to the first frame of an empty scene: the real program, headless, spawned anew
// each iteration, with a fresh data folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

// Runs the program to its end and returns its exit status, or -1 when it could not be started.
int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    fs::path root = fs::temp_directory_path() / ("brastelmoor-startup-" + std::to_string(getpid()));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = root / std::to_string(run++);
        state.ResumeTiming();
        int status = Run({BRASTELMOOR_APP, "--headless", "--frames", "1", "--data-dir", data.string()});
        if (status != 0) {
            state.SkipWithError(("the program exited with " + std::to_string(status)).c_str());
            break;
        }
    }
    fs::remove_all(root);
}
// One run per repetition, so that the median is the median of single runs.
BENCHMARK(BM_StartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
