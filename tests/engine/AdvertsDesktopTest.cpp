/*
 * Drives the desktop advert service frame by frame and checks its events, its objects on screen
 * and its hold on the game's time and input. Each test makes or borrows an advert, calls LoadAd,
 * steps so that the answer can arrive, then shows it and steps again. A game button covering the
 * whole canvas counts the taps that get past an advert.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/AdvertScreen.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/DesktopAdverts.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "tests/engine/PresentationFixture.h"

namespace {
using engine::AdArgs;
using engine::Advert;
using engine::DesktopAdverts;
using engine::Vec2;

constexpr Vec2 Centre{540, 960};
// The close button's centre on the advert card.
constexpr Vec2 CloseButton{540, 545};
// Stepping this many frames lets one second pass for the adverts.
constexpr int FramesPerSecond = 60;

// A full-screen game button under the desktop adverts, which answer at once and play for a second.
class DesktopAdvertsTest : public PresentationTest {
protected:
    // An unchecked cast: the presentation fixture's platform must carry the desktop adverts.
    DesktopAdverts& Service() { return static_cast<DesktopAdverts&>(*engine.GetPlatform().adverts); }

    void SetUp() override {
        Build([this](engine::Scene& s) {
            auto* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::RectTransform>()->Stretch();
            auto* o = canvas->CreateChild("GameButton");
            // Stretched over the canvas, so a tap at any point used here reaches the game unless
            // an advert catches it.
            o->AddComponent<engine::RectTransform>()->Stretch();
            o->AddComponent<engine::Image>();
            o->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameClicks; });
        });
        // No load delay, and loads succeed. A test that needs other answers changes the settings
        // before its LoadAd.
        Service().settings = {0, true, 1};
        Step();
    }
    // Made and loaded inside a frame, as the game does.
    std::unique_ptr<engine::InterstitialAd> LoadedInterstitial() {
        auto ad = Service().MakeInterstitial("unit");
        ad->LoadAd({});
        // Even with no delay the answer comes in a later frame, so without this step the advert
        // would not be loaded yet.
        Step();
        return ad;
    }
    bool ShowingOnScreen() {
        engine::GameObject* showing = Find(engine::AdvertScreen::ShowingName);
        return showing && showing->ActiveInHierarchy();
    }
    bool CloseOnScreen() { return Find(engine::AdvertScreen::CloseName) != nullptr; }

    int gameClicks = 0;
};

TEST_F(DesktopAdvertsTest, LoadAnswersAfterItsDelayInALaterFrame) {
    Service().settings.loadSeconds = 2;
    auto ad = Service().MakeInterstitial("unit");
    int loaded = 0;
    ad->onAdLoaded.AddListener([&](Advert& sender, const AdArgs&) {
        EXPECT_EQ(&sender, ad.get());
        ++loaded;
    });
    ad->LoadAd({});
    EXPECT_EQ(loaded, 0) << "never inside the load call";
    // Half of the two-second delay: 60 of 120 frames.
    Step(FramesPerSecond);
    EXPECT_FALSE(ad->IsLoaded());
    // Brings the total to 122 frames, two more than the delay, to leave room for rounding and for
    // the frame that delivers the answer.
    Step(FramesPerSecond + 2);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(loaded, 1);
}

TEST_F(DesktopAdvertsTest, FailedLoadIsReportedEachTimeItIsAskedFor) {
    Service().settings.loadsSucceed = false;
    auto ad = Service().MakeInterstitial("unit");
    int failures = 0;
    ad->onAdFailedToLoad.AddListener([&](Advert&, const engine::AdFailedToLoadArgs& args) {
        EXPECT_FALSE(args.message.empty());
        ++failures;
    });
    // Three requests must give three reports, so a failure neither blocks the next attempt nor
    // silences it.
    for (int i = 0; i < 3; ++i) {
        ad->LoadAd({});
        Step();
    }
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(DesktopAdvertsTest, ShowingPausesAndCatchesInputUntilClosed) {
    auto ad = LoadedInterstitial();
    int opened = 0, closed = 0;
    ad->onAdOpening.AddListener([&](Advert&, const AdArgs&) { ++opened; });
    ad->onAdClosed.AddListener([&](Advert&, const AdArgs&) { ++closed; });
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown advert must be loaded again";
    // The pause takes hold inside Show itself, while the opening event waits for the next frame.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(opened, 0) << "never inside the show call";
    Step();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ShowingOnScreen());
    EXPECT_FALSE(CloseOnScreen()) << "no way out before the countdown ends";
    Tap(Centre);
    EXPECT_EQ(gameClicks, 0);

    // The time scale is 0 here, so the countdown must run on time that the pause does not stop.
    Step(FramesPerSecond);
    ASSERT_TRUE(CloseOnScreen());
    // This point also lies over the game button, which must not receive the tap that closes the
    // advert.
    Tap(CloseButton);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ShowingOnScreen());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(gameClicks, 0) << "the close tap is the advert's";
    Tap(Centre);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(DesktopAdvertsTest, ShowWhileNotLoadedDoesNothing) {
    auto ad = Service().MakeInterstitial("unit");
    ad->Show();
    Step();
    // An advert that was never loaded must not start a showing or leave the game paused.
    EXPECT_FALSE(Service().IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(DesktopAdvertsTest, RewardOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        const char* name;
        // The service call that ends the showing, held as a member pointer so that both endings
        // run through the same steps.
        void (DesktopAdverts::*leave)();
        int rewards;
    };
    const Case cases[] = {
        {"watched to the end", &DesktopAdverts::FinishShowing, 1},
        {"left early", &DesktopAdverts::AbortShowing, 0},
    };
    // One shared object serves both cases, so whatever the first leaves on it would carry over to
    // the second.
    engine::RewardedVideoAd& video = Service().SharedRewardedVideo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int started = 0, rewards = 0, closed = 0;
        video.onAdStarted.AddListener([&](Advert&, const AdArgs&) { ++started; });
        video.onAdRewarded.AddListener([&](Advert&, const engine::AdReward&) { ++rewards; });
        video.onAdClosed.AddListener([&](Advert&, const AdArgs&) {
            // Checked inside the close handler because the totals after the loop's last step could
            // not show which event came first.
            EXPECT_EQ(rewards, c.rewards) << "the reward comes before the close";
            ++closed;
        });
        video.LoadAd({}, "rewarded");
        Step();
        video.Show();
        Step();
        (Service().*c.leave)();
        Step();
        EXPECT_EQ(started, 1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        // The listeners hold references to this pass's counters, which die with it; left in place,
        // they would write to dead variables in the next pass.
        video.onAdStarted.RemoveAllListeners();
        video.onAdRewarded.RemoveAllListeners();
        video.onAdClosed.RemoveAllListeners();
    }
}

TEST_F(DesktopAdvertsTest, BannerStripShowsOnceLoadedAndGoesWhenDestroyed) {
    auto banner = Service().MakeBanner("unit", engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    auto onScreen = [this] {
        engine::GameObject* strip = Find(engine::AdvertScreen::BannerName);
        return strip && strip->ActiveInHierarchy();
    };
    // A banner that is made but not yet loaded must show nothing, even after a frame.
    Step();
    EXPECT_FALSE(onScreen());
    banner->LoadAd({});
    Step(2);
    EXPECT_TRUE(onScreen());
    // The banner object itself lives on in its pointer; Destroy alone has to take the strip off
    // the screen.
    banner->Destroy();
    Step();
    EXPECT_FALSE(onScreen());
}

}  // namespace
