/*
 * Connects the game to the platform's adverts service. Start creates the banner and the
 * interstitial, borrows the shared rewarded video, requests each one and starts the loop that
 * keeps asking for the two that are shown on demand. Notifications travel one way, from the
 * service's advert through Relay to the matching event here, where AdsManager and others can
 * listen. Without a service the adverts stay null, and the checks and show calls still work as
 * harmless no-ops.
 */
#include "services/AdmobBackground.h"

#include <utility>

#include "core/Survivor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

// The pointer is null before Start has run and on a platform without adverts; the answer is then
// false.
bool AdmobBackground::IsRewardedVideoLoaded() const {
    return rewardedVideoAd && rewardedVideoAd->IsLoaded();
}

bool AdmobBackground::IsInterstitialLoaded() const {
    return interstitialAd && interstitialAd->IsLoaded();
}

void AdmobBackground::ShowRewardedVideo() {
    if (IsRewardedVideoLoaded()) rewardedVideoAd->Show();
}

void AdmobBackground::ShowInterstitialAd() {
    if (IsInterstitialLoaded()) interstitialAd->Show();
}

void AdmobBackground::Start() {
    // The game scene builds a client again when it is reloaded; the first one keeps serving.
    if (!KeepFirstAcrossLoads(*this, first)) return;
    engine::Engine& engine = engine::Engine::Current();
    // Comes before the service lookup, so empty ids are logged even where there is no adverts
    // service. An empty id does not stop the start.
    ReportEmptyIds();
    engine::Adverts* service = engine.GetPlatform().adverts.get();
    if (!service) {
        engine::Log::Warning("No adverts service on this platform");
        return;
    }
    service->Initialize(appId);
    // With the banner switched off, bannerView stays null and the banner events are never raised.
    if (showBanner) {
        RequestBanner();
        RegisterBannerEvents();
    }
    interstitialAd = service->MakeInterstitial(adUnitIdInterstitial);
    RequestInterstitial();
    RegisterInterstitialEvents();
    rewardedVideoAd = &service->SharedRewardedVideo();
    RequestRewardedVideo();
    RegisterRewardedVideoEvents();
    StartRoutine(ReloadLoop());
}

// Both pointers may be null here, for instance in a later copy that left Start early. The rewarded
// video is not destroyed, because this component does not own it.
void AdmobBackground::OnDestroy() {
    if (bannerView) bannerView->Destroy();
    if (interstitialAd) interstitialAd->Destroy();
    bannerView.reset();
    interstitialAd.reset();
}

void AdmobBackground::ReportEmptyIds() const {
    const std::pair<const std::string*, const char*> ids[] = {
        {&appId, AppIdEmpty},
        {&adUnitIdInterstitial, InterstitialIdEmpty},
        {&adUnitIdRewarded, RewardedIdEmpty},
        {&adUnitIdBanner, BannerIdEmpty},
    };
    for (const auto& [id, message] : ids)
        if (id->empty()) engine::Log::Error(message);
}

void AdmobBackground::RequestBanner() {
    bannerView = engine::Engine::Current().GetPlatform().adverts->MakeBanner(
        adUnitIdBanner, engine::AdSize::SmartBanner, engine::AdPosition::Bottom);
    bannerView->LoadAd(engine::AdRequest{});
}

void AdmobBackground::RequestInterstitial() {
    if (interstitialAd) interstitialAd->LoadAd(engine::AdRequest{});
}

void AdmobBackground::RequestRewardedVideo() {
    if (rewardedVideoAd) rewardedVideoAd->LoadAd(engine::AdRequest{}, adUnitIdRewarded);
}

void AdmobBackground::RegisterBannerEvents() {
    Relay(bannerView->onAdLoaded, onBannerLoaded);
    Relay(bannerView->onAdFailedToLoad, onBannerFailedToLoad);
    Relay(bannerView->onAdOpening, onBannerOpening);
    Relay(bannerView->onAdClosed, onBannerClosed);
    Relay(bannerView->onAdLeavingApplication, onBannerLeavingApplication);
}

void AdmobBackground::RegisterInterstitialEvents() {
    Relay(interstitialAd->onAdLoaded, onInterstitialLoaded);
    Relay(interstitialAd->onAdFailedToLoad, onInterstitialFailedToLoad);
    Relay(interstitialAd->onAdOpening, onInterstitialOpening);
    Relay(interstitialAd->onAdClosed, onInterstitialClosed);
    Relay(interstitialAd->onAdLeavingApplication, onInterstitialLeavingApplication);
}

void AdmobBackground::RegisterRewardedVideoEvents() {
    Relay(rewardedVideoAd->onAdLoaded, onRewardedVideoLoaded);
    Relay(rewardedVideoAd->onAdFailedToLoad, onRewardedVideoFailedToLoad);
    Relay(rewardedVideoAd->onAdOpening, onRewardedVideoOpening);
    Relay(rewardedVideoAd->onAdStarted, onRewardedVideoStarted);
    // This is the notification that grants a reward: AdsManager listens to it and runs the
    // screen's callback. Closing is relayed separately and grants nothing.
    Relay(rewardedVideoAd->onAdRewarded, onUserEarnedReward);
    Relay(rewardedVideoAd->onAdClosed, onRewardedVideoClosed);
    Relay(rewardedVideoAd->onAdLeavingApplication, onRewardedVideoLeavingApplication);
}

// Waits before the first check, since Start has just requested both adverts. Each kind is checked
// on its own, so a missing interstitial does not cause a loaded rewarded video to be requested
// again.
engine::Routine AdmobBackground::ReloadLoop() {
    for (;;) {
        co_await engine::RealSeconds{ReloadSeconds};
        if (!IsInterstitialLoaded()) RequestInterstitial();
        if (!IsRewardedVideoLoaded()) RequestRewardedVideo();
    }
}

// Both events share one Args type, so wiring a reward notification to a plain event does not
// compile. The lambda keeps a reference to the target, which must therefore be a member of this
// component, the listener's owner.
template <class Args>
void AdmobBackground::Relay(engine::Event<engine::Advert&, const Args&>& from,
                            engine::Event<engine::Advert&, const Args&>& to) {
    // Owned by this component: a shared advert outliving it reaches nobody.
    from.AddListener(*this, [&to](engine::Advert& sender, const Args& args) { to.Invoke(sender, args); });
}

}  // namespace game
