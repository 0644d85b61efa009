#pragma once
#include "engine/core/Component.h"
#include "engine/desktop/DesktopAdverts.h"

namespace game {

// Where the adverts service is the desktop stand-in, hands it the designer's fill odds and the words
// of its card in the player's language before the first load. A phone's service brings its own.
class StandInAdverts : public engine::Component {
public:
    engine::AdvertLoading rewardedLoading;
    engine::AdvertLoading interstitialLoading;

    void Awake() override;
};

}  // namespace game
