#pragma once
#include <string>

#include "engine/desktop/DesktopAdverts.h"
#include "engine/storage/DataFile.h"

namespace game {

// The designer's advert settings: the service ids, whether a banner has room, which panels go
// around a rewarded advert, how often an interstitial is asked for, and how often and how fast the
// desktop stand-in fills each kind, as a phone service would.
struct AdvertsConfig {
    static inline const char* const FileName = "adverts.json";

    std::string appId;
    std::string adUnitIdInterstitial;
    std::string adUnitIdRewarded;
    std::string adUnitIdBanner;
    bool showBanner = true;
    bool isShowPanelQuestion = false;
    bool isShowPanelWatch = false;
    bool isShowPanelReward = false;
    float interstitialIntervalSeconds = 0;
    engine::AdvertLoading rewardedLoading;
    engine::AdvertLoading interstitialLoading;

    // Faults throw engine::DataError naming the file and the field.
    static AdvertsConfig Load(const std::string& dataFolder);
    static AdvertsConfig Read(const engine::DataFile& file);
};

}  // namespace game
