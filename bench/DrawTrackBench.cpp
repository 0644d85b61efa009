// Drawing one frame of the busy track (every slot full, ten units driving, both boosts running)
// with SDL's software renderer at 720 x 1280, on SDL's dummy video driver.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BusyTrack.h"
#include "bench/SoftwareWindow.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/storage/Assets.h"

namespace {
constexpr int WindowWidth = 720, WindowHeight = 1280;

void BM_DrawBusyTrackSoftware(benchmark::State& state) {
    SoftwareWindow screen(WindowWidth, WindowHeight);
    if (!screen.error.empty()) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    engine::Platform platform = engine::MakeHeadlessPlatform();
    platform.graphics = std::make_unique<engine::SdlGraphics>(screen.renderer);
    trackbench::BusyTrack track(std::move(platform));
    for (auto _ : state) track.Frames(1);
}
BENCHMARK(BM_DrawBusyTrackSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
