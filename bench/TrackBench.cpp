// The track's logic under load, headless: one frame of the game scene with every slot full, ten
// units driving and both timed boosts running, without drawing. DrawTrackBench draws that frame.
#include <benchmark/benchmark.h>

#include "bench/BusyTrack.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {

void BM_FrameWithTenUnitsDriving(benchmark::State& state) {
    engine::Platform platform = engine::MakeHeadlessPlatform();
    platform.graphics.reset();
    trackbench::BusyTrack track(std::move(platform));
    for (auto _ : state) track.Frames(1);
}
BENCHMARK(BM_FrameWithTenUnitsDriving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
