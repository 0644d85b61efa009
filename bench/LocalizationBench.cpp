#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/LocalizationBase.h"
#include "core/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"

namespace {
constexpr int Repetitions = 9;

// The game's table in a headless scene, in the given language mode.
class TextScene {
public:
    explicit TextScene(game::LanguageMode mode) : engine(engine::MakeHeadlessPlatform()) {
        table = game::LocalizationBase::LoadTable(BRASTELMOOR_SOURCE_DIR "/data");
        engine.RegisterScene("texts", [this, mode](engine::Scene& scene) {
            scene.CreateObject("LocalizationBase")->AddComponent<game::LocalizationBase>()->entries = table;
            scene.CreateObject("LocalizationManager")
                ->AddComponent<game::LocalizationManager>()
                ->languageMode = mode;
        });
        engine.LoadSceneNow("texts");
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const game::LocElement& e : table) keys.push_back(e.key);
        return keys;
    }

private:
    engine::Engine engine;
    std::vector<game::LocElement> table;
};

// Every key of the table in turn, as the screens ask for them; the argument is the language mode.
void GetTextEveryKey(benchmark::State& state) {
    TextScene scene(static_cast<game::LanguageMode>(state.range(0)));
    const std::vector<std::string> keys = scene.Keys();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::LocalizationBase::GetText(keys[i]));
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
}
BENCHMARK(GetTextEveryKey)
    ->ArgName("mode")
    ->Arg(static_cast<int>(game::LanguageMode::System))
    ->Arg(static_cast<int>(game::LanguageMode::Russian))
    ->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true);

// The slowest lookup: the last key of the table, found after every other entry.
void GetTextLastKey(benchmark::State& state) {
    TextScene scene(game::LanguageMode::System);
    const std::string key = scene.Keys().back();
    for (auto _ : state) benchmark::DoNotOptimize(game::LocalizationBase::GetText(key));
}
BENCHMARK(GetTextLastKey)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
