#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Adverts.h"
#include "engine/Object.h"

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

// The adverts service where no phone service exists: loads finish after a delay of real time, a
// showing covers the game with a card and a countdown, pauses it (time scale 0, input caught) and
// gives it back when closed, and a rewarded video pays only when watched to the end. Notifications
// wait for the next pump of the advert screen, so they reach the game during a frame.
class DesktopAdverts : public Adverts {
public:
    struct Settings {
        // Real seconds from a load to its outcome; 0 answers at the next pump.
        double loadSeconds = 2;
        bool loadsSucceed = true;
        // Real seconds of the countdown before a showing can be closed.
        double showSeconds = 5;
    };
    // Headless runs and tests: loads answer at the next pump and never fill until a test says so, so
    // that no advert pauses a game that did not ask for one.
    static Settings Scripted() { return {0, false, 5}; }

    DesktopAdverts();
    explicit DesktopAdverts(Settings settings);
    ~DesktopAdverts() override;

    // May change at any time; it applies to later loads and showings.
    Settings settings;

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
    bool CanClose() const { return IsShowing() && watched; }
    bool BannerVisible() const;

    // The close button: only once the countdown is over.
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
        std::weak_ptr<AdvertSlot> slot;
        std::function<void(AdvertSlot&)> deliver;
    };

    void Post(const std::shared_ptr<AdvertSlot>& slot, double delay,
              std::function<void(AdvertSlot&)> deliver);
    void EndCountdown();
    void EndShowing();
    void EnsureScreen();

    std::vector<std::string> calls;
    std::vector<std::weak_ptr<AdvertSlot>> slots;
    std::vector<Pending> pending;
    std::shared_ptr<AdvertSlot> showing;
    double now = 0;
    double secondsLeft = 0;
    // The showing has played to its end.
    bool watched = false;
    float pausedTimeScale = 1;
    Ref<AdvertScreen> screen;
    // Last: its slot leaves the list above when it goes.
    std::unique_ptr<RewardedVideoAd> rewarded;
};

}  // namespace engine
