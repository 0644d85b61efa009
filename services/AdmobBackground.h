#pragma once
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/platform/Adverts.h"

namespace game {

// The game's only client of the adverts service: initialises it once, keeps one interstitial and the
// rewarded video loaded (asking again every second while they are not), shows them only when loaded,
// and re-raises every notification of the service, with its sender and argument record.
class AdmobBackground : public Singleton<AdmobBackground> {
public:
    using PlainEvent = engine::Event<engine::Advert&, const engine::AdArgs&>;
    using FailedEvent = engine::Event<engine::Advert&, const engine::AdFailedToLoadArgs&>;
    using RewardEvent = engine::Event<engine::Advert&, const engine::AdReward&>;

    static inline const char* const AppIdEmpty = "appId is empty";
    static inline const char* const InterstitialIdEmpty = "adUnitIdInterstitial is empty";
    static inline const char* const RewardedIdEmpty = "adUnitIdRewarded is empty";
    static inline const char* const BannerIdEmpty = "adUnitIdBanner is empty";
    static constexpr float ReloadSeconds = 1;

    std::string appId;
    std::string adUnitIdInterstitial;
    std::string adUnitIdRewarded;
    std::string adUnitIdBanner;
    bool showBanner = true;

    std::unique_ptr<engine::BannerView> bannerView;
    PlainEvent onBannerLoaded;
    FailedEvent onBannerFailedToLoad;
    PlainEvent onBannerOpening;
    PlainEvent onBannerClosed;
    PlainEvent onBannerLeavingApplication;

    std::unique_ptr<engine::InterstitialAd> interstitialAd;
    PlainEvent onInterstitialLoaded;
    FailedEvent onInterstitialFailedToLoad;
    PlainEvent onInterstitialOpening;
    PlainEvent onInterstitialClosed;
    PlainEvent onInterstitialLeavingApplication;

    // The service's one shared object; the service owns it.
    engine::RewardedVideoAd* rewardedVideoAd = nullptr;
    PlainEvent onRewardedVideoLoaded;
    FailedEvent onRewardedVideoFailedToLoad;
    PlainEvent onRewardedVideoOpening;
    PlainEvent onRewardedVideoStarted;
    RewardEvent onUserEarnedReward;
    PlainEvent onRewardedVideoClosed;
    PlainEvent onRewardedVideoLeavingApplication;

    // Polled every frame by screens: asks the service's flag, allocates nothing.
    bool IsRewardedVideoLoaded() const;
    bool IsInterstitialLoaded() const;
    void ShowRewardedVideo();
    void ShowInterstitialAd();

    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<AdmobBackground> first;

    void ReportEmptyIds() const;
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedVideo();
    void RegisterBannerEvents();
    void RegisterInterstitialEvents();
    void RegisterRewardedVideoEvents();
    engine::Routine ReloadLoop();
    // One handler per notification: raise our event with what the service passed.
    template <class Args>
    void Relay(engine::Event<engine::Advert&, const Args&>& from,
               engine::Event<engine::Advert&, const Args&>& to);
};

}  // namespace game
