/*
 * Sets up the platform's adverts once, in Awake, and only if they are a DesktopAdverts.
 */
#include "services/StandInAdverts.h"

#include "core/LocalizationBase.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"

namespace game {

void StandInAdverts::Awake() {
    auto* standIn =
        dynamic_cast<engine::DesktopAdverts*>(engine::Engine::Current().GetPlatform().adverts.get());
    // The cast gives null for any other service, which is then left untouched.
    if (!standIn) return;
    standIn->UseOdds(interstitialLoading, rewardedLoading);
    // The list goes by position, so the order of these texts matters.
    standIn->texts = {
        LocalizationBase::GetText(texts::ads::CardTitle), LocalizationBase::GetText(texts::ads::CardRewarded),
        LocalizationBase::GetText(texts::ads::CardInterstitial),
        LocalizationBase::GetText(texts::ads::CardRewardHint), LocalizationBase::GetText(texts::ads::Close)};
}

}  // namespace game
