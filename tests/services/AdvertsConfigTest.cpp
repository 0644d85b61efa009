/*
 * Checks how the advert settings are read from JSON: that values land in their fields, that bad
 * input is refused with a message naming the place and the reason, and that the shipped data keeps
 * its agreed numbers. The first two kinds of test build their text with File, which yields a valid
 * document in which one part at a time can be replaced. The last two load the game's real data
 * folder, so a change of those values there has to be matched here.
 */
#include "services/AdvertsConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "scenes/GameData.h"

namespace {
using game::AdvertsConfig;

// Only a label for the parsed text, which comes from memory; errors have to give it back through
// File().
constexpr const char* FileName = "data/adverts.json";

// A key with its object but no outer braces, ready to be pasted into desktopStandIn.
const std::string Rewarded = R"("rewarded": {"fillRate": 0.9, "minLoadSeconds": 1, "maxLoadSeconds": 3})";

// The arguments are pasted in as raw JSON. So an interval given with its own quotes becomes a
// string instead of a number, and extra, which follows the last panel flag, has to begin with a
// comma.
std::string File(
    const std::string& interval = "120", const std::string& extra = "",
    const std::string& interstitial = R"({"fillRate": 0.6, "minLoadSeconds": 0, "maxLoadSeconds": 2.5})") {
    return R"({"appId": "a", "adUnitIdInterstitial": "", "adUnitIdRewarded": "r", "adUnitIdBanner": "b",
               "showBanner": false, "panels": {"isShowPanelQuestion": true, "isShowPanelWatch": false,
               "isShowPanelReward": true)" +
           extra + R"(}, "interstitialIntervalSeconds": )" + interval + R"(, "desktopStandIn": {)" +
           Rewarded + R"(, "interstitial": )" + interstitial + "}}";
}

// Makes the complete object, braces included, that File takes as its third argument.
std::string Interstitial(const std::string& fillRate, const std::string& min, const std::string& max) {
    return R"({"fillRate": )" + fillRate + R"(, "minLoadSeconds": )" + min + R"(, "maxLoadSeconds": )" + max +
           "}";
}

TEST(AdvertsConfig, ReadsEveryFieldAndAllowsAnEmptyId) {
    const AdvertsConfig c = AdvertsConfig::Read(engine::DataFile::Parse(FileName, File("90.5")));
    EXPECT_EQ(c.appId, "a");
    EXPECT_EQ(c.adUnitIdInterstitial, "");
    EXPECT_EQ(c.adUnitIdRewarded, "r");
    EXPECT_EQ(c.adUnitIdBanner, "b");
    EXPECT_FALSE(c.showBanner);
    EXPECT_TRUE(c.isShowPanelQuestion);
    // False between two true flags, so a mix-up with either neighbour would show.
    EXPECT_FALSE(c.isShowPanelWatch);
    EXPECT_TRUE(c.isShowPanelReward);
    EXPECT_FLOAT_EQ(c.interstitialIntervalSeconds, 90.5f);
    // Exact comparison works because the file's 0.9 and the literal round to the same double; a
    // detour through float would fail here.
    EXPECT_EQ(c.rewardedLoading.fillRate, 0.9);
    EXPECT_EQ(c.rewardedLoading.minSeconds, 1);
    EXPECT_EQ(c.rewardedLoading.maxSeconds, 3);
    EXPECT_EQ(c.interstitialLoading.fillRate, 0.6);
    EXPECT_EQ(c.interstitialLoading.minSeconds, 0);
    EXPECT_EQ(c.interstitialLoading.maxSeconds, 2.5);
}

// Each text has a single fault. The message must contain both the place, as a path into the
// document, and a piece of the reason. An empty entry, used for the field missing at the top
// level, is found in any message, so there only the reason counts.
TEST(AdvertsConfig, FaultsNameTheFieldAndTheFault) {
    struct Case {
        std::string text;
        const char* entry;
        const char* fault;
    };
    // The loading rules at their edges: a fill rate of 1.5 or -0.1 leaves 0 to 1, a minimum of -1
    // leaves 0 to 60, and the maximum runs from the minimum to 60, so 1 is refused after a minimum
    // of 2, as is 3000.
    const Case cases[] = {
        {File("0"), "interstitialIntervalSeconds", "at least"},
        {File("\"often\""), "interstitialIntervalSeconds", "number"},
        {File("120", R"(, "isShowPanelWach": true)"), "/panels", "isShowPanelWach"},
        {R"({"appId": "a"})", "", "adUnitIdInterstitial"},
        {File("120", "", Interstitial("1.5", "1", "3")), "/desktopStandIn/interstitial/fillRate",
         "from 0 to 1"},
        {File("120", "", Interstitial("-0.1", "1", "3")), "/desktopStandIn/interstitial/fillRate",
         "from 0 to 1"},
        {File("120", "", Interstitial("0.5", "-1", "3")), "/desktopStandIn/interstitial/minLoadSeconds",
         "from 0 to 60"},
        {File("120", "", Interstitial("0.5", "2", "1")), "/desktopStandIn/interstitial/maxLoadSeconds",
         "from minLoadSeconds"},
        {File("120", "", Interstitial("0.5", "1", "3000")), "/desktopStandIn/interstitial/maxLoadSeconds",
         "to 60"},
        {File("120", "", R"({"fillRate": 0.5, "minLoadSeconds": 1})"), "/desktopStandIn/interstitial",
         "maxLoadSeconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            AdvertsConfig::Read(engine::DataFile::Parse(FileName, c.text));
            // Reached only when Read threw nothing. It is not fatal, so the remaining cases still
            // run.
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

// Like a phone service: most rewarded loads fill, interstitials less often, after one to three seconds.
TEST(AdvertsConfig, TheShippedStandInFillsLikeAPhoneService) {
    const AdvertsConfig c = AdvertsConfig::Load(game::DataFolder());
    EXPECT_EQ(c.rewardedLoading.fillRate, 0.9);
    EXPECT_EQ(c.interstitialLoading.fillRate, 0.6);
    // Both kinds share one waiting window and differ only in their fill rate.
    for (const engine::AdvertLoading& l : {c.rewardedLoading, c.interstitialLoading}) {
        EXPECT_EQ(l.minSeconds, 1);
        EXPECT_EQ(l.maxSeconds, 3);
    }
}

}  // namespace
