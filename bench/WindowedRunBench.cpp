// The real program in a window drawn by SDL's software renderer, on SDL's dummy video and sound
// drivers (no display needed), spawned anew for each run with a fresh data folder: the time from
// process start to the first drawn frame of the start scene, and the peak memory of a run of the
// game scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/ProcessRun.h"

namespace {
namespace fs = std::filesystem;

const std::vector<std::string> SoftwareWindow = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                                 "SDL_RENDER_DRIVER=software"};
constexpr const char* GameSceneFrames = "600";

fs::path DataFolder(int run) {
    return fs::temp_directory_path() / ("brastelmoor-windowed-" + std::to_string(getpid())) /
           std::to_string(run);
}

// Exits right after the first frame is drawn, so the whole run bounds the time to that frame.
void BM_WindowedStartToFirstFrame(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string data = DataFolder(run++).string();
        state.ResumeTiming();
        ProcessRun p =
            ProcessRun::Start({BRASTELMOOR_APP, "--frames", "1", "--data-dir", data}, SoftwareWindow);
        if (p.status != 0) {
            state.SkipWithError(("the program exited with " + std::to_string(p.status)).c_str());
            break;
        }
    }
    fs::remove_all(DataFolder(0).parent_path());
}
BENCHMARK(BM_WindowedStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);

// Ten seconds of the game scene at 60 frames per second.
void BM_GameScenePeakMemory(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        ProcessRun p = ProcessRun::Start({BRASTELMOOR_APP, "--scene", "game", "--frames", GameSceneFrames,
                                          "--data-dir", DataFolder(0).string()},
                                         SoftwareWindow);
        if (p.status != 0) {
            state.SkipWithError(("the program exited with " + std::to_string(p.status)).c_str());
            break;
        }
        peak = std::max(peak, p.peakKilobytes);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    fs::remove_all(DataFolder(0).parent_path());
}
BENCHMARK(BM_GameScenePeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
