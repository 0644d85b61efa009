#include "services/Ader.h"

#include "core/Survivor.h"
#include "engine/core/Engine.h"
#include "services/AdsManager.h"

namespace game {

void Ader::Start() {
    if (!KeepFirstAcrossLoads(*this, instance)) return;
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
