// What the screens pay to ask every frame whether a rewarded advert is ready, and what a whole
// rewarded round (show, watch to the end, reward, reload) costs the game, headless.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/headless/HeadlessPlatform.h"
#include "services/AdmobBackground.h"
#include "services/AdsManager.h"

namespace {
constexpr double FrameSeconds = 1.0 / 60;
// Enough for the client to ask for the shown video again and get it.
constexpr int ReloadFrames = 70;

class AdvertScene {
public:
    AdvertScene() : engine(engine::MakeHeadlessPlatform()) {
        Service().settings = engine::DesktopAdverts::Scripted(true, 0);
        engine.RegisterScene("adverts", [](engine::Scene& s) {
            auto* client = s.CreateObject("AdmobBackground")->AddComponent<game::AdmobBackground>();
            client->appId = "app";
            client->adUnitIdInterstitial = "interstitial";
            client->adUnitIdRewarded = "video";
            client->adUnitIdBanner = "banner";
            s.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
        });
        engine.LoadSceneNow("adverts");
        Step(2);
    }
    engine::DesktopAdverts& Service() {
        return static_cast<engine::DesktopAdverts&>(*engine.GetPlatform().adverts);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(FrameSeconds);
    }

    engine::Engine engine;
};

void IsRewardedReady(benchmark::State& state) {
    AdvertScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(game::AdsManager::IsRewardedReady());
}
BENCHMARK(IsRewardedReady);

void RewardedRound(benchmark::State& state) {
    AdvertScene scene;
    int rewards = 0;
    for (auto _ : state) {
        game::AdsManager::ShowRewarded([&rewards] { ++rewards; });
        scene.Service().FinishShowing();
        scene.Step(ReloadFrames);
    }
    state.counters["rewards"] = rewards;
}
BENCHMARK(RewardedRound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
