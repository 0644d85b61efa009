#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// Asks for an interstitial advert every interval of real time for the whole run. The first one to
// start survives scene loads; a later copy removes its own object.
class Ader : public engine::Component {
public:
    static constexpr float DefaultIntervalSeconds = 120;

    float intervalSeconds = DefaultIntervalSeconds;

    static inline engine::Ref<Ader> instance;

    void Start() override;

private:
    engine::Routine InterstitialLoop();
};

}  // namespace game
