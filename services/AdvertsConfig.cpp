#include "services/AdvertsConfig.h"

#include <cmath>
#include <set>

namespace game {
namespace {
// Shorter than this, interstitials would crowd out the game.
constexpr double MinIntervalSeconds = 10;

}  // namespace

AdvertsConfig AdvertsConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

AdvertsConfig AdvertsConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"appId", "adUnitIdInterstitial", "adUnitIdRewarded", "adUnitIdBanner",
                              "showBanner", "panels", "interstitialIntervalSeconds"});
    AdvertsConfig c;
    // Empty ids are allowed: the client reports each one when it starts.
    c.appId = root.String("appId");
    c.adUnitIdInterstitial = root.String("adUnitIdInterstitial");
    c.adUnitIdRewarded = root.String("adUnitIdRewarded");
    c.adUnitIdBanner = root.String("adUnitIdBanner");
    c.showBanner = root.Bool("showBanner");
    const engine::DataEntry panels = root.Field("panels");
    panels.RefuseUnknownFields({"isShowPanelQuestion", "isShowPanelWatch", "isShowPanelReward"});
    c.isShowPanelQuestion = panels.Bool("isShowPanelQuestion");
    c.isShowPanelWatch = panels.Bool("isShowPanelWatch");
    c.isShowPanelReward = panels.Bool("isShowPanelReward");
    const double interval = root.Double("interstitialIntervalSeconds");
    if (!std::isfinite(interval) || interval < MinIntervalSeconds)
        root.Field("interstitialIntervalSeconds")
            .Fail("must be at least " + std::to_string(static_cast<int>(MinIntervalSeconds)) + " seconds");
    c.interstitialIntervalSeconds = static_cast<float>(interval);
    return c;
}

}  // namespace game
