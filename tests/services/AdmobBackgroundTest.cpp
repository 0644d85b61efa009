/*
 * Runs AdmobBackground against the desktop advert service, which records each request as a line of
 * text. Start builds a scene with one client, gives it its ids and steps one frame; the tests then
 * compare or count the recorded lines, or listen to the client's events. Loads fail until
 * FillEveryLoad is switched on, and the client then asks again every second for the interstitial
 * and the rewarded video, but not for the banner.
 */
#include "services/AdmobBackground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/desktop/DesktopAdverts.h"
#include "tests/engine/EngineFixture.h"

namespace {
using engine::AdArgs;
using engine::Advert;
using engine::DesktopAdverts;
using game::AdmobBackground;

// Has to match the fixture's default frame length, since the tests turn seconds into frames with
// it.
constexpr int FramesPerSecond = 64;

class AdmobBackgroundTest : public enginetest::EngineFixture {
protected:
    DesktopAdverts& Service() { return static_cast<DesktopAdverts&>(*engine.GetPlatform().adverts); }
    // Counts whole lines that match exactly, over the service's entire life. A test that starts
    // more than one client therefore has to allow for earlier calls or compare differences.
    size_t Calls(const std::string& call) {
        const auto& calls = Service().Calls();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
    // Each call loads a new scene and points client at the component made there, so a test that
    // needs the earlier one must keep its own pointer.
    void Start(bool showBanner = true, bool emptyIds = false) {
        Load([=, this](engine::Scene& s) {
            client = s.CreateObject("AdmobBackground")->AddComponent<AdmobBackground>();
            // The fields are filled while the scene is being built, ahead of the frame stepped
            // below, so the client starts with them in place.
            client->showBanner = showBanner;
            if (emptyIds) return;
            client->appId = "app";
            client->adUnitIdInterstitial = "inter";
            client->adUnitIdRewarded = "video";
            client->adUnitIdBanner = "strip";
        });
        Step();
    }
    AdmobBackground* client = nullptr;
};

TEST_F(AdmobBackgroundTest, StartsTheServiceThenMakesAndLoadsEachAdvertAndSurvivesLoads) {
    Start();
    // Comparing the whole list checks the order and also that nothing else was called. The
    // rewarded video has no "make" line: the service owns a single shared one, which is only
    // loaded.
    const std::vector<std::string> expected = {
        "initialize app",          "make banner strip", "load banner",
        "make interstitial inter", "load interstitial", "load rewarded video",
    };
    EXPECT_EQ(Service().Calls(), expected);
    // Survivors is the scene for objects that outlive a scene load, so the client is not destroyed
    // with the scene that made it.
    EXPECT_EQ(client->GetGameObject().GetScene(), &engine.Survivors());
}

TEST_F(AdmobBackgroundTest, AClientOfAReloadedSceneStandsDownForTheFirst) {
    Start();
    // Saved because the second Start overwrites client with the component that is about to remove
    // itself.
    AdmobBackground* first = client;
    Start();
    EXPECT_EQ(engine.FindObjectsOfType<AdmobBackground>(), std::vector<AdmobBackground*>{first});
    EXPECT_EQ(Calls("initialize app"), 1u);
    EXPECT_EQ(Calls("make interstitial inter"), 1u);
    Step(3 * FramesPerSecond);
    // One load at the start and one for each of the three seconds make 4. A second client with its
    // own loop would push the count higher.
    EXPECT_EQ(Calls("load interstitial"), 4u) << "one reload loop";
}

TEST_F(AdmobBackgroundTest, EmptyIdsAreReportedInOrderAndTheStartGoesOn) {
    engine::LogCapture log;
    Start(true, true);
    const std::vector<std::string> expected = {
        AdmobBackground::AppIdEmpty, AdmobBackground::InterstitialIdEmpty, AdmobBackground::RewardedIdEmpty,
        AdmobBackground::BannerIdEmpty};
    // The messages do not follow the order of the calls: the banner's comes last, although the
    // banner is made before the interstitial.
    EXPECT_EQ(log.Lines(), expected);
    // Calls compares whole lines, so the space at the end of the text has to stay.
    EXPECT_EQ(Calls("initialize "), 1u);
    EXPECT_EQ(Calls("load interstitial"), 1u);
    EXPECT_EQ(Calls("load rewarded "), 1u);
}

TEST_F(AdmobBackgroundTest, LoadsThatKeepFailingAreAskedForOnceASecond) {
    Start();
    Step(3 * FramesPerSecond);
    // The load at the start plus one a second for three seconds.
    EXPECT_EQ(Calls("load interstitial"), 4u);
    EXPECT_EQ(Calls("load rewarded video"), 4u);
    EXPECT_EQ(Calls("load banner"), 1u) << "the banner is loaded once";

    Service().FillEveryLoad(true);
    // One second and a frame are enough for the next round of requests, the fifth, which is now
    // filled.
    Step(FramesPerSecond + 1);
    ASSERT_TRUE(client->IsRewardedVideoLoaded());
    ASSERT_TRUE(client->IsInterstitialLoaded());
    Step(3 * FramesPerSecond);
    EXPECT_EQ(Calls("load interstitial"), 5u) << "a loaded advert is not asked for again";
    EXPECT_EQ(Calls("load rewarded video"), 5u);
}

TEST_F(AdmobBackgroundTest, AShownAdvertIsAskedForAgainWithinASecond) {
    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<bool()> loaded;
        const char* load;
    };
    // The lambdas read client when they are called, so the table can be written before Start has
    // set it.
    const Case cases[] = {
        {"rewarded", [this] { client->ShowRewardedVideo(); },
         [this] { return client->IsRewardedVideoLoaded(); }, "load rewarded video"},
        {"interstitial", [this] { client->ShowInterstitialAd(); },
         [this] { return client->IsInterstitialLoaded(); }, "load interstitial"},
    };
    Service().FillEveryLoad(true);
    Start();
    // A further frame for the loads asked for at the start to arrive, as the loop expects both
    // adverts to be ready.
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.loaded());
        // Counted anew for each case, because the requests made at the start are already in the
        // list.
        const size_t before = Calls(c.load);
        c.show();
        Service().FinishShowing();
        // The reload loop looks once a second, so one second and a frame are sure to include its
        // next turn.
        Step(FramesPerSecond + 1);
        EXPECT_EQ(Calls(c.load), before + 1);
        EXPECT_TRUE(c.loaded());
    }
}

TEST_F(AdmobBackgroundTest, ShowsOnlyWhatIsLoaded) {
    // FillEveryLoad is left off, so neither advert has loaded and both calls have to pass without
    // showing anything.
    Start();
    client->ShowRewardedVideo();
    client->ShowInterstitialAd();
    EXPECT_EQ(Calls("show rewarded"), 0u);
    EXPECT_EQ(Calls("show interstitial"), 0u);
}

TEST_F(AdmobBackgroundTest, DestroyReleasesTheBannerOnlyWhenOneWasMade) {
    // Both rounds share one service and its list of calls, so each one notes the counts beforehand
    // and checks only the difference.
    for (bool banner : {true, false}) {
        SCOPED_TRACE(banner ? "with banner" : "without banner");
        const size_t made = Calls("make banner strip");
        const size_t banners = Calls("destroy banner");
        const size_t interstitials = Calls("destroy interstitial");
        Start(banner);
        EXPECT_EQ(client->bannerView != nullptr, banner);
        EXPECT_EQ(Calls("make banner strip") - made, banner ? 1u : 0u);
        engine.Destroy(&client->GetGameObject());
        // The calls are counted after this frame, once the object has been destroyed. The first
        // client must also be gone before the second round, or the new one would stand down for
        // it.
        Step();
        EXPECT_EQ(Calls("destroy banner") - banners, banner ? 1u : 0u);
        EXPECT_EQ(Calls("destroy interstitial") - interstitials, 1u);
    }
}

TEST_F(AdmobBackgroundTest, RaisesEachNotificationWithItsSenderAndRecord) {
    Service().FillEveryLoad(true);
    std::vector<std::string> heard;
    // Builds a listener that checks the sender and notes the event's name. Its second parameter is
    // generic, so the same listener fits events that carry different records.
    auto record = [&heard](const char* name, const Advert* expected) {
        return [&heard, name, expected](Advert& sender, const auto&) {
            EXPECT_EQ(&sender, expected) << name;
            heard.push_back(name);
        };
    };
    // Loads the scene without Start, which would step a frame. The listeners below have to be
    // attached before that, or the "loaded" event could pass unheard.
    Load([&](engine::Scene& s) {
        client = s.CreateObject("AdmobBackground")->AddComponent<AdmobBackground>();
        client->adUnitIdRewarded = "video";
    });
    engine::RewardedVideoAd& video = Service().SharedRewardedVideo();
    client->onRewardedVideoLoaded.AddListener(record("loaded", &video));
    client->onRewardedVideoOpening.AddListener(record("opening", &video));
    client->onRewardedVideoStarted.AddListener(record("started", &video));
    client->onRewardedVideoClosed.AddListener(record("closed", &video));
    // One pointer is set by the client's event and the other by the video's own. Equal addresses
    // show that the client hands on the very same record and not a copy. They are only compared,
    // never followed, as the record may be gone by then.
    const engine::AdReward *passedOn = nullptr, *given = nullptr;
    client->onUserEarnedReward.AddListener([&](Advert& sender, const engine::AdReward& r) {
        EXPECT_EQ(&sender, &video);
        passedOn = &r;
        heard.push_back("reward");
    });
    video.onAdRewarded.AddListener([&](Advert&, const engine::AdReward& r) { given = &r; });
    Step(2);
    client->ShowRewardedVideo();
    Step();
    Service().FinishShowing();
    Step();
    // The reward is announced before the video reports that it has closed.
    const std::vector<std::string> expected = {"loaded", "opening", "started", "reward", "closed"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(passedOn, given) << "the record is passed on unchanged";
}

TEST_F(AdmobBackgroundTest, OnlyTheInterstitialsFailuresComeAgain) {
    Start();
    int banner = 0, interstitial = 0;
    // Attached after Start, whose frame has already brought the first failure of each advert, so
    // only the failures of repeated requests are counted.
    client->onBannerFailedToLoad.AddListener([&](Advert& s, const engine::AdFailedToLoadArgs&) {
        EXPECT_EQ(&s, client->bannerView.get());
        ++banner;
    });
    client->onInterstitialFailedToLoad.AddListener([&](Advert& s, const engine::AdFailedToLoadArgs&) {
        EXPECT_EQ(&s, client->interstitialAd.get());
        ++interstitial;
    });
    // Long enough for exactly one repeat, which is the interstitial's.
    Step(FramesPerSecond + 1);
    EXPECT_EQ(banner, 0) << "the banner is not asked for again";
    EXPECT_EQ(interstitial, 1);
}

}  // namespace
