// One engine frame under the load of a busy game scene: many components with Update and many
// routines that wait for the next frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {
constexpr int Components = 1000;
constexpr double FrameSeconds = 1.0 / 60;

// Does what a typical per-frame script does: read the clock, move a little.
class Mover : public engine::Component {
public:
    float travelled = 0;
    void Update() override { travelled += engine::Time::DeltaTime(); }
};

engine::Routine EveryFrame(int& ticks) {
    for (;;) {
        co_await engine::NextFrame{};
        ++ticks;
    }
}

void BM_FrameOfBusyScene(benchmark::State& state) {
    engine::Engine engine(engine::MakeHeadlessPlatform());
    engine.RegisterScene("busy", [](engine::Scene& s) {
        for (int i = 0; i < Components; ++i) s.CreateObject("mover")->AddComponent<Mover>();
    });
    engine.LoadSceneNow("busy");
    int ticks = 0;
    for (Mover* m : engine.FindObjectsOfType<Mover>()) m->StartRoutine(EveryFrame(ticks));
    engine.Frame(FrameSeconds);
    for (auto _ : state) engine.Frame(FrameSeconds);
    benchmark::DoNotOptimize(ticks);
    state.counters["routine_steps_per_frame"] =
        benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations() + 1));
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
