#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Adverts.h"

namespace engine {

class AdvertScreen;

enum class AdvertKind { Banner, Interstitial, Rewarded };

// What one desktop advert shares with the service: its loading and showing state.
struct AdvertSlot {
    AdvertKind kind;
    Advert* advert;
    bool loaded = false;
    bool loading = false;
    bool destroyed = false;
};

// How one kind of advert loads: the share of loads that fill and the real seconds to the outcome,
// drawn evenly between the two bounds.
struct AdvertLoading {
    double fillRate = 1;
    double minSeconds = 0;
    double maxSeconds = 0;
};

// The card's words in the player's language; the game hands them in, the engine has no texts.
struct AdvertTexts {
    std::string title = "Advertisement";
    std::string rewarded = "Rewarded video";
    std::string interstitial = "Interstitial";
    std::string rewardHint = "Watch to the end for the reward";
    std::string close = "Close";
};

// The adverts service where no phone service exists: a load fills or fails by its kind's odds after
// a delay of real time, a failure reaches the client as the service's failure notification. A
// showing covers the game with a card and a countdown and takes the game away as the phone's advert
// does: the application is paused (time scale 0, input caught) and resumed when the card closes,
// while frames go on so that the card itself plays. A rewarded video may be left from its first
// second and pays only when watched to the end; an interstitial can be closed once its countdown
// is over. Notifications and the pause wait for the next pump of the advert screen, so they reach
// the game during a frame.
class DesktopAdverts : public Adverts {
public:
    struct Settings {
        AdvertLoading banner{1, 2, 2};
        // What a phone service gives: most rewarded loads fill, interstitials less often.
        AdvertLoading interstitial{0.6, 1, 3};
        AdvertLoading rewarded{0.9, 1, 3};
        // Real seconds of the countdown: an interstitial's time before it can be closed, a rewarded
        // video's length.
        double showSeconds = 5;
        // From then on a rewarded video can be left early, for nothing.
        double rewardedLeaveSeconds = 1;
        // A script (tests, headless runs) decides what fills; the designer's odds leave it alone.
        bool scripted = false;
    };
    // Headless runs and tests: loads answer at the next pump and never fill until a test says so, so
    // that no advert pauses a game that did not ask for one.
    static Settings Scripted(bool fills = false, double showSeconds = 5);

    DesktopAdverts();
    explicit DesktopAdverts(Settings settings);
    ~DesktopAdverts() override;

    // May change at any time; it applies to later loads and showings.
    Settings settings;
    AdvertTexts texts;

    // The designer's odds of a run with a window; a scripted service keeps its script.
    void UseOdds(const AdvertLoading& interstitial, const AdvertLoading& rewarded);
    // Every kind fills every load (or none), as a script wants it.
    void FillEveryLoad(bool fills);
    // Every kind answers after this many real seconds.
    void AnswerLoadsAfter(double seconds);
    void Seed(unsigned seed) { random.seed(seed); }

    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> MakeBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> MakeInterstitial(const std::string& unitId) override;
    RewardedVideoAd& SharedRewardedVideo() override;

    // Every call the game made, one line each ("load interstitial", "show rewarded", ...).
    const std::vector<std::string>& Calls() const { return calls; }
    bool IsShowing() const { return showing != nullptr; }
    AdvertKind ShowingKind() const;
    double SecondsLeft() const { return secondsLeft; }
    // A rewarded video from its first second, an interstitial once its countdown is over.
    bool CanClose() const;
    bool BannerVisible() const;

    // The close button: only while CanClose; a rewarded video closed before its end pays nothing.
    void Close();
    // Plays the showing to its end, then closes it.
    void FinishShowing();
    // Leaves the showing now: a rewarded video pays nothing.
    void AbortShowing();

    // The advert screen's step: counts down and delivers the notifications that are due.
    void Pump(double realDelta);

    // Plumbing of the desktop advert objects.
    std::shared_ptr<AdvertSlot> Add(Advert& advert, AdvertKind kind);
    void Load(const std::shared_ptr<AdvertSlot>& slot);
    void Show(const std::shared_ptr<AdvertSlot>& slot);
    void Drop(AdvertSlot& slot, const std::string& call);
    void Note(const std::string& call) { calls.push_back(call); }

private:
    struct Pending {
        double due;
        std::function<void()> deliver;
    };

    // A notification of slot's advert; it is dropped when the advert is gone by then.
    void Post(const std::shared_ptr<AdvertSlot>& slot, double delay,
              std::function<void(AdvertSlot&)> deliver);
    void PostPause(bool paused);
    AdvertLoading& LoadingOf(AdvertKind kind);
    bool DrawFill(double rate);
    double DrawSeconds(const AdvertLoading& loading);
    void EndCountdown();
    void EndShowing();
    void EnsureScreen();

    std::vector<std::string> calls;
    std::vector<std::weak_ptr<AdvertSlot>> slots;
    std::vector<Pending> pending;
    std::shared_ptr<AdvertSlot> showing;
    double now = 0;
    double secondsLeft = 0;
    double shownSeconds = 0;
    // The showing has played to its end.
    bool watched = false;
    float pausedTimeScale = 1;
    std::mt19937 random;
    Ref<AdvertScreen> screen;
    // Last: its slot leaves the list above when it goes.
    std::unique_ptr<RewardedVideoAd> rewarded;
};

}  // namespace engine
