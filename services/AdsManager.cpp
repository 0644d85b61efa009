/*
 * Runs the course of a rewarded advert and passes interstitial requests on to AdmobBackground. The
 * static calls forward to the single instance. AskRewarded shows the question panel, whose OK
 * button leads to StartRewarded, the same step ShowRewarded reaches directly; the reward then
 * comes back through the client's event to OnRewardEarned. questionShown and closeAction carry
 * state between these steps.
 */
#include "services/AdsManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "services/AdmobBackground.h"

namespace game {
namespace {
// Returns null when the panel, the child or its button is missing, so callers must test the
// result. Panels and their buttons are optional.
engine::Button* ButtonOn(engine::Animator* panel, const char* child) {
    if (!panel) return nullptr;
    engine::GameObject* object = panel->GetGameObject().Find(child);
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

void SetChildActive(engine::Animator* panel, const char* child, bool active) {
    if (!panel) return;
    if (engine::GameObject* object = panel->GetGameObject().Find(child)) object->SetActive(active);
}

void Trigger(engine::Animator* panel, const char* trigger) {
    if (panel) panel->SetTrigger(trigger);
}
}  // namespace

bool AdsManager::IsRewardedReady() {
    return AdmobBackground::Instance()->IsRewardedVideoLoaded();
}

void AdsManager::ShowRewarded(Action onReward) {
    Instance()->StartRewarded(std::move(onReward));
}

void AdsManager::ShowInterstitial() {
    Instance()->PlayInterstitial();
}

void AdsManager::AskRewarded(Action onReward, Action onDecline, Action onClose, bool chargeText) {
    AdsManager* self = Instance();
    // With the question switched off, none of the three callbacks runs and no advert starts.
    if (!self->isShowPanelQuestion) {
        engine::Log::Error(QuestionOffMessage);
        return;
    }
    self->ShowQuestion(std::move(onReward), std::move(onDecline), std::move(onClose), chargeText);
}

void AdsManager::StartRewarded(Action onReward) {
    // This step is also reached without a question, so the flag decides whether there is a panel
    // to hide.
    if (questionShown) Trigger(panelQuestion.Get(), HideTrigger);
    AdmobBackground* client = AdmobBackground::Instance();
    // Only the latest request's callback may run on the reward.
    client->onUserEarnedReward.RemoveAllListeners();
    client->onUserEarnedReward.AddListener(
        *this, [this, onReward = std::move(onReward)](engine::Advert&, const engine::AdReward&) {
            OnRewardEarned(onReward);
        });
    // RemoveAllListeners above drops every listener of the client's event, whoever added it. Code
    // that wants to hear of each reward should listen to onRewardEarned, which is raised from here
    // and is not cleared.
    client->onUserEarnedReward.AddListener(
        *this, [this](engine::Advert&, const engine::AdReward&) { onRewardEarned.Invoke(); });
    questionShown = false;
    client->ShowRewardedVideo();
    if (!isShowPanelWatch) return;
    ShowPanel(panelWatch.Get());
    WireWatchClose();
}

void AdsManager::WireWatchClose() {
    engine::Button* close = ButtonOn(panelWatch.Get(), CloseName);
    if (!close) return;
    // The same button serves every showing; without this, close actions of earlier adverts would
    // run again.
    close->onClick.RemoveAllListeners();
    // The action as it stands now: a later change does not rewire the button.
    if (closeAction) close->onClick.AddListener(*this, closeAction);
    close->onClick.AddListener(*this, [this] { Trigger(panelWatch.Get(), HideTrigger); });
}

void AdsManager::OnRewardEarned(const Action& onReward) {
    if (isShowPanelWatch) {
        // Keeps the next rewarded start from wiring an action that belonged to this advert.
        closeAction = nullptr;
        if (engine::Animator* watch = panelWatch.Get(); watch && watch->IsActiveAndEnabled())
            watch->SetTrigger(HideTrigger);
    }
    if (isShowPanelReward) ShowPanel(panelReward.Get());
    // Runs after the panels have been switched, so the screen's callback may rely on their new
    // state.
    if (onReward) onReward();
}

void AdsManager::ShowPanel(engine::Animator* panel) {
    if (!panel) return;
    // Set before activation, so the panel does not appear at its old scale first.
    panel->GetTransform().SetLocalScale(ShowScale);
    panel->GetGameObject().SetActive(true);
    panel->SetTrigger(ShowTrigger);
}

void AdsManager::ShowQuestion(Action onReward, Action onDecline, Action onClose, bool chargeText) {
    engine::Animator* question = panelQuestion.Get();
    SetChildActive(question, TextProductName, !chargeText);
    SetChildActive(question, TextChargeName, chargeText);
    // The question itself never runs this action: it waits for StartRewarded to wire it to the
    // watch panel. An empty onClose leaves the stored action as it was.
    if (onClose) closeAction = std::move(onClose);
    ShowPanel(question);
    questionShown = true;
    engine::Button* ok = ButtonOn(question, OkName);
    engine::Button* no = ButtonOn(question, NoName);
    if (ok) ok->onClick.RemoveAllListeners();
    if (no) no->onClick.RemoveAllListeners();
    if (ok)
        ok->onClick.AddListener(*this, [this, onReward = std::move(onReward)] { StartRewarded(onReward); });
    if (no)
        no->onClick.AddListener(*this,
                                [this, onDecline = std::move(onDecline)] { DeclineQuestion(onDecline); });
}

// The stored closeAction is dropped without being run, because the advert it was meant for does
// not start.
void AdsManager::DeclineQuestion(const Action& onDecline) {
    if (onDecline) onDecline();
    closeAction = nullptr;
    Trigger(panelQuestion.Get(), HideTrigger);
    questionShown = false;
}

void AdsManager::PlayInterstitial() {
    AdmobBackground::Instance()->ShowInterstitialAd();
}

}  // namespace game
