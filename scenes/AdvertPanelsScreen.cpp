/*
 * Builds the objects behind adverts: three service components filled from the configuration, and a
 * canvas with a question, a watch and a reward panel. Panel makes the shared window and animator,
 * and Question, Watch and Reward add their own text and buttons. AdsManager on the canvas receives
 * the three animators, and its constants name the triggers and several of the children, so both
 * sides agree without repeating strings. The panels are switched off once they are complete.
 */
#include <memory>
#include <string>

#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "services/Ader.h"
#include "services/AdmobBackground.h"
#include "services/AdsManager.h"
#include "services/NotificationsFunc.h"
#include "services/StandInAdverts.h"

namespace game::screens {
namespace {
// Above the windows and toasts, below the loading overlay.
constexpr int PanelsOrder = 30;
// Panels are full screen, so these are screen positions on a 1080 by 1920 layout. The window
// leaves 90 on both sides (90 + 900 = 990), and the header, from 1240 to 1360, straddles the
// window's top edge at 1320.
constexpr ui::Rect Window{90, 660, 900, 660};
constexpr ui::Rect Header{150, 1240, 780, 120};
constexpr ui::Rect Icon{460, 1060, 160, 160};
constexpr ui::Rect Body{150, 860, 780, 200};
constexpr ui::Rect LeftButton{150, 700, 370, 130};
constexpr ui::Rect RightButton{560, 700, 370, 130};
// Used where a panel has a single button; 300 + 480 / 2 = 540 centres it.
constexpr ui::Rect MiddleButton{300, 700, 480, 130};
constexpr float ShowSeconds = 0.25f;
constexpr float HideSeconds = 0.15f;
// Narrower and taller than normal, which gives the opening a springy stretch before it settles.
constexpr engine::Vec3 Overshoot{0.95f, 1.08f, 1};
constexpr engine::Vec3 Normal{1, 1, 1};
constexpr engine::Vec3 Shrunk{0.8f, 0.8f, 1};
constexpr const char* DimName = "Dim";
// Texts of these panels only.
constexpr const char* TitleKey = "Ads.Title";
constexpr const char* WatchTitleKey = "Ads.WatchTitle";
constexpr const char* RewardTitleKey = "Ads.RewardTitle";
constexpr const char* RewardOkKey = "Ads.Ok";

using engine::AnimationClip;

std::shared_ptr<AnimationClip> ShowClip() {
    auto clip = std::make_shared<AnimationClip>("show");
    // With ShowSeconds at 0.25 the stretch peaks at 0.15 s and the panel settles to normal size in
    // the last 0.1 s.
    clip->LocalScale("",
                     {{0, AdsManager::ShowScale}, {ShowSeconds * 0.6f, Overshoot}, {ShowSeconds, Normal}});
    return clip;
}

std::shared_ptr<AnimationClip> HideClip() {
    auto clip = std::make_shared<AnimationClip>("hide");
    clip->LocalScale("", {{0, Normal}, {HideSeconds, Shrunk}});
    // Placed at the time of the last key, 0.15 s, so that what answers the event comes after the
    // shrink has played. An earlier time would cut the animation short.
    clip->Event(HideSeconds, NotificationsFunc::HideWindowEvent);
    return clip;
}

// The window every advert panel shares: a dim that catches the pointers, the panel, its ribbon
// title and an icon. Its animator knows "Show" and "Hide"; the panel starts hidden.
engine::Animator* Panel(engine::GameObject* canvas, const std::string& name, const std::string& titleKey,
                        const std::string& icon) {
    engine::GameObject* panel = ui::FullScreen(canvas, name);
    ui::Fill(panel, DimName, {0, 0, 1080, 1920}, ui::palette::Overlay);
    ui::Picture(panel, "Window", Window, "ui/panel.svg");
    engine::GameObject* header =
        &ui::Picture(panel, "Header", Header, "ui/panel_header.svg")->GetGameObject();
    // The title is a child of the ribbon, so its position starts from the ribbon's corner, raised
    // by 10, and not from the screen's.
    ui::LocalizedLabel(header, "Title", {0, 10, Header.w, Header.h}, ui::TextStyle::Header, titleKey);
    // The icon is decoration and must not take pointer events.
    ui::Picture(panel, "Icon", Icon, icon)->raycastTarget = false;
    panel->AddComponent<NotificationsFunc>();
    auto* animator = panel->AddComponent<engine::Animator>();
    // Unscaled time, so that slowing or stopping the game clock does not stall a panel halfway.
    animator->unscaledTime = true;
    // The idle clip has no keys and so moves nothing. For the other two states the trigger
    // constant is also the state's name, so setting ShowTrigger or HideTrigger leads to the state
    // called the same.
    animator->AddState("Idle", std::make_shared<AnimationClip>("idle"))
        .AddState(AdsManager::ShowTrigger, ShowClip())
        .AddState(AdsManager::HideTrigger, HideClip())
        .AddTransition("", AdsManager::ShowTrigger, AdsManager::ShowTrigger)
        .AddTransition("", AdsManager::HideTrigger, AdsManager::HideTrigger);
    return animator;
}

engine::Text* BodyText(engine::GameObject* panel, const std::string& name, const std::string& key) {
    engine::Text* text = ui::LocalizedLabel(panel, name, Body, ui::TextStyle::Body, key);
    // Sentences can be longer than the 780 wide body, so they break into lines instead of running
    // past it.
    text->wrap = true;
    return text;
}

engine::Animator* Question(engine::GameObject* canvas, const ColorsConfig& colors) {
    engine::Animator* panel = Panel(canvas, "PanelQuestion", TitleKey, "ui/icon_video.svg");
    engine::GameObject* o = &panel->GetGameObject();
    // Both texts lie on the same Body rectangle, so they are readable just one at a time; their
    // names tell them apart.
    BodyText(o, AdsManager::TextProductName, texts::ads::QuestionProduct);
    BodyText(o, AdsManager::TextChargeName, texts::ads::QuestionCharge);
    // No click handler is attached here: the two buttons carry AdsManager's names, which have to
    // stay in step with it.
    ui::MakeButton(o, AdsManager::NoName, LeftButton, colors.lockedButtonColor, texts::ads::No);
    ui::MakeButton(o, AdsManager::OkName, RightButton, colors.adButtonColor, texts::ads::Yes,
                   "ui/icon_video.svg");
    return panel;
}

engine::Animator* Watch(engine::GameObject* canvas) {
    engine::Animator* panel = Panel(canvas, "PanelWatch", WatchTitleKey, "ui/icon_video.svg");
    engine::GameObject* o = &panel->GetGameObject();
    BodyText(o, "Text", texts::ads::Watching);
    ui::MakeButton(o, AdsManager::CloseName, MiddleButton, ui::palette::Bad, texts::ads::Close);
    return panel;
}

// Closing the reward panel is its own business: its button hides it.
engine::Animator* Reward(engine::GameObject* canvas, const ColorsConfig& colors) {
    engine::Animator* panel = Panel(canvas, "PanelReward", RewardTitleKey, "ui/icon_star.svg");
    engine::GameObject* o = &panel->GetGameObject();
    BodyText(o, "Text", texts::ads::Reward);
    engine::Button* ok = ui::MakeButton(o, "OK", MiddleButton, colors.moneyButtonColor, RewardOkKey);
    // The click plays the hide clip, whose closing event comes 0.15 s later, instead of switching
    // the panel off at once.
    ok->onClick.AddPersistentListener(*panel, [panel] { panel->SetTrigger(AdsManager::HideTrigger); });
    return panel;
}
}  // namespace

void AdvertPanels(engine::Scene& scene, const GameData& data) {
    const AdvertsConfig& config = data.adverts;
    // Fields are assigned after AddComponent returns, so code that runs inside that call still
    // sees the defaults. The same holds for the other components set up below.
    auto* standIn = scene.CreateObject("StandInAdverts")->AddComponent<StandInAdverts>();
    standIn->rewardedLoading = config.rewardedLoading;
    standIn->interstitialLoading = config.interstitialLoading;
    auto* client = scene.CreateObject("AdmobBackground")->AddComponent<AdmobBackground>();
    client->appId = config.appId;
    client->adUnitIdInterstitial = config.adUnitIdInterstitial;
    client->adUnitIdRewarded = config.adUnitIdRewarded;
    client->adUnitIdBanner = config.adUnitIdBanner;
    client->showBanner = config.showBanner;
    scene.CreateObject("Ader")->AddComponent<Ader>()->intervalSeconds = config.interstitialIntervalSeconds;

    engine::GameObject* canvas = ui::CanvasRoot(scene, "AdvertPanels", PanelsOrder);
    auto* ads = canvas->AddComponent<AdsManager>();
    ads->isShowPanelQuestion = config.isShowPanelQuestion;
    ads->isShowPanelWatch = config.isShowPanelWatch;
    ads->isShowPanelReward = config.isShowPanelReward;
    ads->panelQuestion = Question(canvas, data.colors);
    ads->panelWatch = Watch(canvas);
    ads->panelReward = Reward(canvas, data.colors);
    // Done last, when the panels are fully built. A panel left active would cover the screen with
    // its dim and catch the pointers.
    for (engine::Animator* panel : {ads->panelQuestion.Get(), ads->panelWatch.Get(), ads->panelReward.Get()})
        panel->GetGameObject().SetActive(false);
}

}  // namespace game::screens
