#include "services/AdvertsConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "scenes/GameData.h"

namespace {
using game::AdvertsConfig;

constexpr const char* FileName = "data/adverts.json";

std::string File(const std::string& interval = "120", const std::string& extra = "") {
    return R"({"appId": "a", "adUnitIdInterstitial": "", "adUnitIdRewarded": "r", "adUnitIdBanner": "b",
               "showBanner": false, "panels": {"isShowPanelQuestion": true, "isShowPanelWatch": false,
               "isShowPanelReward": true)" +
           extra + R"(}, "interstitialIntervalSeconds": )" + interval + "}";
}

TEST(AdvertsConfig, ReadsEveryFieldAndAllowsAnEmptyId) {
    const AdvertsConfig c = AdvertsConfig::Read(engine::DataFile::Parse(FileName, File("90.5")));
    EXPECT_EQ(c.appId, "a");
    EXPECT_EQ(c.adUnitIdInterstitial, "");
    EXPECT_EQ(c.adUnitIdRewarded, "r");
    EXPECT_EQ(c.adUnitIdBanner, "b");
    EXPECT_FALSE(c.showBanner);
    EXPECT_TRUE(c.isShowPanelQuestion);
    EXPECT_FALSE(c.isShowPanelWatch);
    EXPECT_TRUE(c.isShowPanelReward);
    EXPECT_FLOAT_EQ(c.interstitialIntervalSeconds, 90.5f);
}

TEST(AdvertsConfig, FaultsNameTheFieldAndTheFault) {
    struct Case {
        std::string text;
        const char* entry;
        const char* fault;
    };
    const Case cases[] = {
        {File("0"), "interstitialIntervalSeconds", "at least"},
        {File("\"often\""), "interstitialIntervalSeconds", "number"},
        {File("120", R"(, "isShowPanelWach": true)"), "/panels", "isShowPanelWach"},
        {R"({"appId": "a"})", "", "adUnitIdInterstitial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            AdvertsConfig::Read(engine::DataFile::Parse(FileName, c.text));
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), FileName);
            EXPECT_NE(std::string(e.what()).find(c.entry), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(AdvertsConfig, TheShippedBannerHasItsStripBelowTheNavigationBar) {
    const AdvertsConfig c = AdvertsConfig::Load(game::DataFolder());
    EXPECT_TRUE(c.showBanner);
    EXPECT_FALSE(c.appId.empty());
    EXPECT_FLOAT_EQ(c.interstitialIntervalSeconds, 120);
}

}  // namespace
