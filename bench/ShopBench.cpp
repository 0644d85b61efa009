// The unit shop's full redraw, which runs on every money change (every lap of every driving unit):
// the real game scene with all thirty unit levels reached and a discount bought.
#include <benchmark/benchmark.h>

#include <string>

#include "core/SaveKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Presentation.h"
#include "scenes/GameScenes.h"
#include "shop/ShopController.h"
#include "track/CoinManager.h"

namespace {
constexpr double FrameSeconds = 1.0 / 60;
constexpr double LoadingSeconds = 6;
constexpr int UnitLevels = 30;
constexpr float Discount = 0.1f;

class ReachedShop {
public:
    ReachedShop() : engine(engine::MakeHeadlessPlatform()) {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        engine.GetPlatform().graphics.reset();
        engine::Presentation::Attach(engine);
        game::RegisterScenes(engine);
        const std::string prefix = game::StoreKeyPrefix;
        for (int level = 1; level < UnitLevels; ++level)
            engine.Store().SetInt(prefix + game::keys::OpenPanzer + std::to_string(level), 1);
        engine.Store().SetFloat(prefix + game::keys::Discont, Discount);
        engine.LoadSceneNow(game::GameSceneName);
        for (int i = 0; i < static_cast<int>(LoadingSeconds / FrameSeconds); ++i) engine.Frame(FrameSeconds);
    }

    engine::Engine engine;
};

void BM_ShopRefreshItems(benchmark::State& state) {
    ReachedShop shop;
    game::ShopController* controller = game::ShopController::Instance();
    for (auto _ : state) controller->RefreshItems();
    state.SetItemsProcessed(state.iterations() * UnitLevels);
}
BENCHMARK(BM_ShopRefreshItems)->Unit(benchmark::kMicrosecond);

// What one lap's income costs the shop and the other listeners of the money-changed event.
void BM_MoneyChangedWithShop(benchmark::State& state) {
    ReachedShop shop;
    game::CoinManager* coins = game::CoinManager::Instance();
    for (auto _ : state) coins->AddMoney(game::Number(5, 0), false);
}
BENCHMARK(BM_MoneyChangedWithShop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
