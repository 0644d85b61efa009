/*
 * Turns the adverts data file into an AdvertsConfig, refusing bad input instead of repairing it.
 * Load opens the file and Read checks it, field by field. Each level first refuses unknown names,
 * so a misspelt field is reported rather than ignored. The first fault ends the reading with an
 * exception, so a caller never receives a half-filled config.
 */
#include "services/AdvertsConfig.h"

#include <cmath>
#include <set>
#include <string>

#include "core/DataChecks.h"

namespace game {
namespace {
// Shorter than this, interstitials would crowd out the game.
constexpr double MinIntervalSeconds = 10;
// Longer than this, no session would ever see one.
constexpr double MaxIntervalSeconds = 3600;
// Longer than this a load is a typo (milliseconds given for seconds), not a slow network.
constexpr double MaxLoadSeconds = 60;
// Named once because Read uses it twice, in the list of allowed fields and to fetch the entry.
constexpr const char* StandInField = "desktopStandIn";

double Checked(const engine::DataEntry& entry, const char* field, double min, double max, const char* fault) {
    const double value = entry.Double(field);
    // The finite test is needed for NaN, which compares false with both bounds and would otherwise
    // pass. Both bounds are themselves allowed: a fillRate of 0 or 1 is accepted, 1.2 fails.
    if (!std::isfinite(value) || value < min || value > max) entry.Field(field).Fail(fault);
    return value;
}

engine::AdvertLoading ReadLoading(const engine::DataEntry& standIn, const char* kind) {
    const engine::DataEntry entry = standIn.Field(kind);
    entry.RefuseUnknownFields({"fillRate", "minLoadSeconds", "maxLoadSeconds"});
    engine::AdvertLoading loading;
    loading.fillRate = Checked(entry, "fillRate", 0, 1, "a share of the loads, from 0 to 1");
    // The cast to int makes the message read "60" rather than "60.000000".
    const std::string max = std::to_string(static_cast<int>(MaxLoadSeconds));
    loading.minSeconds =
        Checked(entry, "minLoadSeconds", 0, MaxLoadSeconds, ("seconds from 0 to " + max).c_str());
    // The minimum just read is the lower bound here, so it must be read first. With minLoadSeconds
    // 5, a maxLoadSeconds of 3 fails although it lies between 0 and 60.
    loading.maxSeconds = Checked(entry, "maxLoadSeconds", loading.minSeconds, MaxLoadSeconds,
                                 ("seconds from minLoadSeconds to " + max).c_str());
    return loading;
}

}  // namespace

AdvertsConfig AdvertsConfig::Load(const std::string& dataFolder) {
    return Read(engine::DataFile::Load(dataFolder, FileName));
}

AdvertsConfig AdvertsConfig::Read(const engine::DataFile& file) {
    const engine::DataEntry root = file.Root();
    root.RefuseUnknownFields({"appId", "adUnitIdInterstitial", "adUnitIdRewarded", "adUnitIdBanner",
                              "showBanner", "panels", "interstitialIntervalSeconds", StandInField});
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
    // Only the lower bound is tested here, and the upper one is left to AtMost: 9 fails on this
    // line, while 10 and 120 go on. Infinity and NaN stop here too.
    if (!std::isfinite(interval) || interval < MinIntervalSeconds)
        root.Field("interstitialIntervalSeconds")
            .Fail("must be at least " + std::to_string(static_cast<int>(MinIntervalSeconds)) + " seconds");
    c.interstitialIntervalSeconds =
        static_cast<float>(AtMost(root, "interstitialIntervalSeconds", interval, MaxIntervalSeconds));
    const engine::DataEntry standIn = root.Field(StandInField);
    standIn.RefuseUnknownFields({"rewarded", "interstitial"});
    c.rewardedLoading = ReadLoading(standIn, "rewarded");
    c.interstitialLoading = ReadLoading(standIn, "interstitial");
    return c;
}

}  // namespace game
