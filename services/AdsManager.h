#pragma once
#include <functional>

#include "core/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game {

// The one door through which the screens use adverts: is a rewarded advert ready, show one with the
// reward the screen grants, show an interstitial. It can put designer panels around a rewarded
// advert: a question before it, a watch panel while it runs, a reward panel after the reward.
class AdsManager : public Singleton<AdsManager> {
public:
    using Action = std::function<void()>;

    static inline const char* const ShowTrigger = "Show";
    static inline const char* const HideTrigger = "Hide";
    static inline const char* const TextProductName = "TextProduct";
    static inline const char* const TextChargeName = "TextCharge";
    static inline const char* const OkName = "OK";
    static inline const char* const NoName = "NO";
    static inline const char* const CloseName = "Close";
    static inline const char* const QuestionOffMessage = "isShowPanelQuestion = false";
    // Every showing starts from this squashed scale; the panel's "Show" clip brings it to size.
    static constexpr engine::Vec3 ShowScale{1.6f, 0.5f, 1};

    // Each panel's animator understands "Show" and "Hide".
    bool isShowPanelQuestion = false;
    engine::Ref<engine::Animator> panelQuestion;
    bool isShowPanelWatch = false;
    engine::Ref<engine::Animator> panelWatch;
    bool isShowPanelReward = false;
    engine::Ref<engine::Animator> panelReward;
    // Run by the watch panel's "Close" as wired at the last rewarded start.
    Action closeAction;
    bool questionShown = false;

    engine::Event<> onRewardEarned;

    static bool IsRewardedReady();
    // The reward callback runs when the player has earned the reward, never before; a later call
    // replaces a callback still waiting.
    static void ShowRewarded(Action onReward);
    static void ShowInterstitial();
    static void AskRewarded(Action onReward, Action onDecline, Action onClose, bool chargeText);

    engine::Event<>& GetOnRewardEarned() { return onRewardEarned; }

    void StartRewarded(Action onReward);
    void OnRewardEarned(const Action& onReward);
    void ShowPanel(engine::Animator* panel);
    void ShowQuestion(Action onReward, Action onDecline, Action onClose, bool chargeText);
    void DeclineQuestion(const Action& onDecline);
    void PlayInterstitial();

private:
    void WireWatchClose();
};

}  // namespace game
