#include "services/Ader.h"

#include "engine/Engine.h"
#include "services/AdsManager.h"

namespace game {

void Ader::Start() {
    engine::Engine& engine = engine::Engine::Current();
    if (instance) {
        engine.Destroy(&GetGameObject());
        return;
    }
    instance = this;
    engine.DontDestroyOnLoad(&GetGameObject());
    StartRoutine(InterstitialLoop());
}

engine::Routine Ader::InterstitialLoop() {
    for (;;) {
        // Read anew before every wait: the designer may change it while the game runs.
        co_await engine::RealSeconds{intervalSeconds};
        AdsManager::ShowInterstitial();
    }
}

}  // namespace game
