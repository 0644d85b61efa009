/*
 * Drives the desktop adverts through the platform service and watches them from the game's side. A
 * load is asked for, answered in a later frame, shown, and left by the close button or by a call
 * on the service. Showing sets the time scale to zero and covers the game button, and leaving
 * undoes both. Events arrive in frames after the call that caused them, so the tests step between
 * asking and checking. PauseProbe records the pauses the game hears, and gameClicks tells whether
 * a tap got past the advert.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/desktop/AdvertScreen.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/PresentationFixture.h"
#include "tests/engine/Probe.h"

namespace {
using engine::AdArgs;
using engine::Advert;
using engine::DesktopAdverts;
using engine::Vec2;

constexpr Vec2 Centre{540, 960};
// The close button's centre on the advert card.
constexpr Vec2 CloseButton{540, 545};
// Tests take this many steps as one second; a frame or two added at a boundary leaves room for
// rounding and for answers that come a frame later.
constexpr int FramesPerSecond = 60;

// Hears the application's pauses and counts the frames it is stepped.
class PauseProbe : public engine::Component {
public:
    enginetest::Journal heard;
    int updates = 0;
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "game.Pause" : "game.Resume"); }
};

// A full-screen game button under the desktop adverts, which answer at once and play for a second.
class DesktopAdvertsTest : public PresentationTest {
protected:
    // The cast is unchecked, so the platform under test must hold a DesktopAdverts.
    DesktopAdverts& Service() { return static_cast<DesktopAdverts&>(*engine.GetPlatform().adverts); }

    void SetUp() override {
        Build([this](engine::Scene& s) {
            auto* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::RectTransform>()->Stretch();
            auto* o = canvas->CreateChild("GameButton");
            o->AddComponent<engine::RectTransform>()->Stretch();
            o->AddComponent<engine::Image>();
            o->AddComponent<engine::Button>()->onClick.AddListener([this] { ++gameClicks; });
            probe = s.CreateObject("Probe")->AddComponent<PauseProbe>();
        });
        // Every load is filled without delay and a showing lasts one second; tests that need other
        // timing change the settings before they load.
        Service().settings = engine::DesktopAdverts::Scripted(true, 1);
        Step();
    }
    // Made and loaded inside a frame, as the game does.
    std::unique_ptr<engine::InterstitialAd> LoadedInterstitial() {
        auto ad = Service().MakeInterstitial("unit");
        ad->LoadAd({});
        // The answer to a load comes in a later frame, so without this step the advert would be
        // returned not yet loaded.
        Step();
        return ad;
    }
    bool ShowingOnScreen() {
        engine::GameObject* showing = Find(engine::AdvertScreen::ShowingName);
        // The object can exist while inactive, so finding it is not enough.
        return showing && showing->ActiveInHierarchy();
    }
    bool CloseOnScreen() { return Find(engine::AdvertScreen::CloseName) != nullptr; }
    // The path starts at the advert screen's object. Nothing is checked for null, so the text
    // asked for must already exist.
    std::string CardText(const char* path) {
        return Find(engine::AdvertScreen::ObjectName)->Find(path)->GetComponent<engine::Text>()->text;
    }
    // The application's pauses and resumes the game heard, in order.
    const enginetest::Journal& Pauses() const { return probe->heard; }
    // Loads the shared rewarded video and shows it.
    engine::RewardedVideoAd& ShownVideo() {
        engine::RewardedVideoAd& video = Service().SharedRewardedVideo();
        video.LoadAd({}, "rewarded");
        Step();
        video.Show();
        Step();
        return video;
    }

    int gameClicks = 0;
    PauseProbe* probe = nullptr;
};

TEST_F(DesktopAdvertsTest, LoadAnswersAfterItsDelayInALaterFrame) {
    Service().AnswerLoadsAfter(2);
    auto ad = Service().MakeInterstitial("unit");
    int loaded = 0;
    ad->onAdLoaded.AddListener([&](Advert& sender, const AdArgs&) {
        EXPECT_EQ(&sender, ad.get());
        ++loaded;
    });
    ad->LoadAd({});
    EXPECT_EQ(loaded, 0) << "never inside the load call";
    // One second of the two has passed, so the advert must still be waiting; the second step goes
    // just over the full delay.
    Step(FramesPerSecond);
    EXPECT_FALSE(ad->IsLoaded());
    Step(FramesPerSecond + 2);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(loaded, 1);
}

TEST_F(DesktopAdvertsTest, FailedLoadIsReportedEachTimeItIsAskedFor) {
    Service().FillEveryLoad(false);
    auto ad = Service().MakeInterstitial("unit");
    int failures = 0;
    ad->onAdFailedToLoad.AddListener([&](Advert&, const engine::AdFailedToLoadArgs& args) {
        EXPECT_FALSE(args.message.empty());
        ++failures;
    });
    for (int i = 0; i < 3; ++i) {
        ad->LoadAd({});
        // Each request gets its own answer before the next one is made, so three loads give three
        // failures.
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
    // Time stops inside the call itself, while the opening event waits for the next frame.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(opened, 0) << "never inside the show call";
    Step();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ShowingOnScreen());
    EXPECT_FALSE(CloseOnScreen()) << "no way out before the countdown ends";
    Tap(Centre);
    EXPECT_EQ(gameClicks, 0);

    // Scaled time stands still during a showing, so the countdown has to run on real time to end
    // after these frames.
    Step(FramesPerSecond);
    ASSERT_TRUE(CloseOnScreen());
    Tap(CloseButton);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ShowingOnScreen());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The game button fills the screen and lies under the close button too, so a tap that leaked
    // through would be counted here.
    EXPECT_EQ(gameClicks, 0) << "the close tap is the advert's";
    Tap(Centre);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(DesktopAdvertsTest, ShowWhileNotLoadedDoesNothing) {
    auto ad = Service().MakeInterstitial("unit");
    ad->Show();
    Step();
    EXPECT_FALSE(Service().IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(DesktopAdvertsTest, RewardOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        const char* name;
        // The way of leaving the showing, called on the service once the video is open.
        void (DesktopAdverts::*leave)();
        int rewards;
    };
    const Case cases[] = {
        {"watched to the end", &DesktopAdverts::FinishShowing, 1},
        {"left early", &DesktopAdverts::AbortShowing, 0},
    };
    engine::RewardedVideoAd& video = Service().SharedRewardedVideo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int started = 0, rewards = 0, closed = 0;
        video.onAdStarted.AddListener([&](Advert&, const AdArgs&) { ++started; });
        video.onAdRewarded.AddListener([&](Advert&, const engine::AdReward&) { ++rewards; });
        // The count is compared inside the handler, because a check after the step could not tell
        // which event came first.
        video.onAdClosed.AddListener([&](Advert&, const AdArgs&) {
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
        // The same video serves both cases, and these listeners hold references to counters that
        // end with this pass of the loop.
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
    Step();
    EXPECT_FALSE(onScreen());
    banner->LoadAd({});
    // Leaves a frame for the load's answer and one for the strip to appear.
    Step(2);
    EXPECT_TRUE(onScreen());
    banner->Destroy();
    Step();
    EXPECT_FALSE(onScreen());
}

TEST_F(DesktopAdvertsTest, AFullScreenShowingPausesTheApplicationWhileFramesGoOn) {
    Service().settings.showSeconds = 2;
    auto ad = LoadedInterstitial();
    ad->Show();
    EXPECT_TRUE(Pauses().empty()) << "never inside the show call";
    Step();
    EXPECT_EQ(Pauses(), enginetest::Journal{"game.Pause"});
    // Taken after the pause was heard, so the difference below counts just the frames run while
    // the application is paused.
    const int updates = probe->updates;
    const std::string countdown = CardText("Showing/Card/Video/Countdown");
    Step(FramesPerSecond);
    EXPECT_EQ(probe->updates, updates + FramesPerSecond) << "the frame loop keeps running";
    EXPECT_NE(CardText("Showing/Card/Video/Countdown"), countdown) << "and the card counts down";
    Step(FramesPerSecond);
    Tap(CloseButton);
    EXPECT_EQ(Pauses(), (enginetest::Journal{"game.Pause", "game.Resume"}));
    // One more second shows that the pause and the resume are each heard once and not repeated.
    Step(FramesPerSecond);
    EXPECT_EQ(Pauses().size(), 2u);
}

TEST_F(DesktopAdvertsTest, AShowingLeftBecauseItsAdvertWentStillResumes) {
    auto ad = LoadedInterstitial();
    ad->Show();
    Step();
    // The advert goes away while it is on screen; the game must still hear the resume, or it would
    // stay paused with nothing left to close.
    ad->Destroy();
    Step();
    EXPECT_FALSE(Service().IsShowing());
    EXPECT_EQ(Pauses(), (enginetest::Journal{"game.Pause", "game.Resume"}));
}

TEST_F(DesktopAdvertsTest, ARewardedVideoClosedAfterItsFirstSecondPaysNothing) {
    Service().settings.showSeconds = 5;
    int rewards = 0, closed = 0;
    engine::RewardedVideoAd& video = Service().SharedRewardedVideo();
    video.onAdRewarded.AddListener([&](Advert&, const engine::AdReward&) { ++rewards; });
    video.onAdClosed.AddListener([&](Advert&, const AdArgs&) { ++closed; });
    ShownVideo();
    Step(FramesPerSecond / 2);
    EXPECT_FALSE(CloseOnScreen()) << "not in its first second";
    // About half a second in, a direct close is refused just as the button is still absent. After
    // 31 more frames the first second is over and the button is there.
    Service().Close();
    EXPECT_TRUE(Service().IsShowing());
    Step(FramesPerSecond / 2 + 1);
    ASSERT_TRUE(CloseOnScreen());
    EXPECT_EQ(CardText("Showing/Card/Video/Hint"), Service().texts.rewardHint);
    Tap(CloseButton);
    // Steps past the moment the five-second video would have ended, so a reward still counting
    // down would show up here.
    Step(FramesPerSecond * 5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(DesktopAdvertsTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    Service().settings.showSeconds = 5;
    auto ad = LoadedInterstitial();
    ad->Show();
    // Unlike the rewarded video, which can be left after one second, an interstitial keeps its
    // button back for the whole countdown: none after 240 frames of a five-second showing, present
    // after 301.
    Step(FramesPerSecond * 4);
    EXPECT_FALSE(CloseOnScreen());
    EXPECT_EQ(CardText("Showing/Card/Video/Hint"), "");
    Step(FramesPerSecond + 1);
    EXPECT_TRUE(CloseOnScreen());
}

TEST_F(DesktopAdvertsTest, TheCardSpeaksWithTheTextsItIsGiven) {
    // Set before the video is shown, in the order title, rewarded kind, interstitial kind, hint,
    // close.
    Service().texts = {"Реклама", "Видео с наградой", "Межстраничная", "Досмотри до конца", "Закрыть"};
    ShownVideo();
    // The close button does not exist during the first second, and its text is read below.
    Step(FramesPerSecond * 2);
    EXPECT_EQ(CardText("Showing/Card/Title"), "Реклама");
    EXPECT_EQ(CardText("Showing/Card/Kind"), "Видео с наградой");
    EXPECT_EQ(CardText("Showing/Card/Video/Hint"), "Досмотри до конца");
    EXPECT_EQ(CardText("Showing/Card/Close/Text"), "Закрыть");
}

// The odds draw from the service's own generator, so a seed repeats them.
TEST_F(DesktopAdvertsTest, LoadsFillByTheirKindsOddsAfterADelayWithinItsBounds) {
    struct Case {
        const char* name;
        double fillRate;
    };
    const Case cases[] = {{"rewarded odds", 0.9}, {"interstitial odds", 0.6}, {"never", 0}, {"always", 1}};
    constexpr int Loads = 400;
    Service().Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zero bounds mean no delay, so a single step is enough for each answer.
        Service().settings.interstitial = {c.fillRate, 0, 0};
        auto ad = Service().MakeInterstitial("unit");
        int fills = 0, failures = 0;
        ad->onAdLoaded.AddListener([&](Advert&, const AdArgs&) { ++fills; });
        ad->onAdFailedToLoad.AddListener([&](Advert&, const engine::AdFailedToLoadArgs&) { ++failures; });
        for (int i = 0; i < Loads; ++i) {
            ad->LoadAd({});
            Step();
            if (ad->IsLoaded()) {
                // Showing uses the advert up, so the next load starts from an unloaded one;
                // aborting at once clears the screen for the next round.
                ad->Show();
                Service().AbortShowing();
            }
        }
        EXPECT_EQ(fills + failures, Loads);
        // The allowed spread is 24 of 400 loads: odds of 0.9 pass with 336 to 384 fills, and odds
        // of 0.6 with 216 to 264.
        EXPECT_NEAR(fills, c.fillRate * Loads, Loads * 0.06);
    }

    // Always filled, after one to three seconds. The frames counted must lie between 59 and 181,
    // and the loop gives up at 240 if no answer comes.
    Service().settings.rewarded = {1, 1, 3};
    engine::RewardedVideoAd& video = Service().SharedRewardedVideo();
    for (int i = 0; i < 5; ++i) {
        video.LoadAd({}, "rewarded");
        int frames = 0;
        for (; !video.IsLoaded() && frames < 4 * FramesPerSecond; ++frames) Step();
        EXPECT_GE(frames, FramesPerSecond - 1);
        EXPECT_LE(frames, 3 * FramesPerSecond + 1);
        video.Show();
        Service().AbortShowing();
        Step();
    }
}

TEST_F(DesktopAdvertsTest, TheDesignersOddsLeaveAScriptAlone) {
    const engine::AdvertLoading odds{0.5, 1, 2};
    Service().UseOdds(odds, odds);
    // The fixture's service is scripted, so it keeps its certain fill and zero delay, and the
    // other tests stay predictable whatever odds a scene brings.
    EXPECT_EQ(Service().settings.interstitial.fillRate, 1);
    EXPECT_EQ(Service().settings.rewarded.maxSeconds, 0);

    // A service made without a script takes the odds, the first set for interstitials and the
    // second for rewarded videos.
    DesktopAdverts windowed;
    windowed.UseOdds(odds, {0.25, 2, 3});
    EXPECT_EQ(windowed.settings.interstitial.fillRate, 0.5);
    EXPECT_EQ(windowed.settings.rewarded.fillRate, 0.25);
    EXPECT_EQ(windowed.settings.rewarded.minSeconds, 2);
}

}  // namespace
