#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// The argument records of the adverts service's notifications. Plain notifications carry nothing the
// game reads.
struct AdArgs {};
struct AdFailedToLoadArgs {
    std::string message;
};
struct AdReward {
    std::string type;
    double amount = 0;
};

// A default request: no targeting, no options. A fresh one goes with every load.
struct AdRequest {};

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };

// One advert object of the service. Its notifications come on the main thread during a frame, never
// inside the call that caused them.
class Advert {
public:
    virtual ~Advert() = default;

    Event<Advert&, const AdArgs&> onAdLoaded;
    Event<Advert&, const AdFailedToLoadArgs&> onAdFailedToLoad;
    Event<Advert&, const AdArgs&> onAdOpening;
    Event<Advert&, const AdArgs&> onAdClosed;
    Event<Advert&, const AdArgs&> onAdLeavingApplication;

    // Cheap and truthful; false again once the advert has been shown.
    virtual bool IsLoaded() const = 0;
    // Plays the advert full-screen over the game.
    virtual void Show() = 0;
};

// A banner shows itself once loaded.
class BannerView : public Advert {
public:
    // May be called again while a load is pending or after one failed.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd : public Advert {
public:
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

// The service's one rewarded video; the service owns it.
class RewardedVideoAd : public Advert {
public:
    Event<Advert&, const AdArgs&> onAdStarted;
    // Once per earned reward, only for a video watched to the end.
    Event<Advert&, const AdReward&> onAdRewarded;

    virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
};

// The mobile adverts service as the game sees it.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView> MakeBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> MakeInterstitial(const std::string& unitId) = 0;
    virtual RewardedVideoAd& SharedRewardedVideo() = 0;
};

}  // namespace engine
