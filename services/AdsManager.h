#pragma once
#include <functional>

#include "core/Singleton.h"
#include "engine/Event.h"

namespace game {

// The one door through which the screens use adverts: is a rewarded advert ready, show one with the
// reward the screen grants, show an interstitial.
class AdsManager : public Singleton<AdsManager> {
public:
    using Action = std::function<void()>;

    engine::Event<> onRewardEarned;

    static bool IsRewardedReady();
    // The reward callback runs when the player has earned the reward, never before; a later call
    // replaces a callback still waiting.
    static void ShowRewarded(Action onReward);
    static void ShowInterstitial();
    static void AskRewarded(Action onReward, Action onDecline, Action onClose, bool chargeText);

    engine::Event<>& GetOnRewardEarned() { return onRewardEarned; }
};

}  // namespace game
