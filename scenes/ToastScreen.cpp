/*
 * Builds the toast, a pill with a text on a canvas of its own, and the animator that fades and
 * slides it on the Notifications triggers. Only the pill is switched off at the start; the canvas
 * that carries Notifications stays active.
 */
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "services/Notifications.h"
#include "services/NotificationsFunc.h"
#include "services/PushNotifacation.h"

namespace game::screens {
namespace {
// Above the windows, below the loading overlay.
constexpr int ToastOrder = 20;
constexpr ui::Rect Pill{90, 1290, 900, 120};
// "show" rises this far while it fades in.
constexpr float Rise = 40;
constexpr float ShowSeconds = 0.2f;
constexpr float HideSeconds = 0.2f;

using engine::AnimationClip;

// Fades the pill and its text together from `from` to `to` alpha while it moves between the heights.
std::shared_ptr<AnimationClip> Fade(const char* name, float seconds, float fromAlpha, float toAlpha,
                                    float fromY, float toY) {
    // The text child has an alpha track of its own beside the pill's, found by name, so the label
    // must be created under Notifications::TextChildName. Its height needs no track, as it moves
    // with its parent.
    auto clip = std::make_shared<AnimationClip>(name);
    clip->Add("", engine::AnimatedProperty::AnchoredPositionY, {{0, fromY}, {seconds, toY}})
        .Alpha("", {{0, fromAlpha}, {seconds, toAlpha}})
        .Alpha(Notifications::TextChildName, {{0, fromAlpha}, {seconds, toAlpha}});
    return clip;
}

engine::Animator* Animate(engine::GameObject* panel) {
    // The resting height is read from the panel, so the pill must be placed before this runs. For
    // Pill the centre is 1290 + 60 = 1350, and the lower height is 1310.
    const float shown = panel->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    const float below = shown - Rise;
    auto hide = Fade("hide", HideSeconds, 1, 0, shown, below);
    // The event sits at the clip's end, when alpha has reached 0; any earlier and the pill could
    // vanish in mid-fade.
    hide->Event(HideSeconds, NotificationsFunc::HideWindowEvent);
    auto* animator = panel->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    // A zero-length clip that keeps the pill transparent at the height where Show begins, so that
    // the rise starts without a jump.
    animator->AddState("Hidden", Fade("hidden", 0, 0, 0, below, below))
        .AddState("Show", Fade("show", ShowSeconds, 0, 1, below, shown))
        .AddState("Hide", hide)
        .AddTransition("", Notifications::ShowTrigger, "Show")
        .AddTransition("", Notifications::HideTrigger, "Hide");
    return animator;
}
}  // namespace

void Toast(engine::Scene& scene) {
    engine::GameObject* canvas = ui::CanvasRoot(scene, "Toasts", ToastOrder);
    engine::Image* pill = ui::Picture(canvas, "MessagePanel", Pill, "ui/toast.svg");
    pill->raycastTarget = false;
    engine::GameObject* panel = &pill->GetGameObject();
    engine::Text* text = ui::Label(panel, Notifications::TextChildName, {40, 10, Pill.w - 80, Pill.h - 10},
                                   ui::TextStyle::Body, "");
    text->color = engine::Color::White();
    panel->AddComponent<NotificationsFunc>();

    auto* notifications = canvas->AddComponent<Notifications>();
    notifications->messagePanel = Animate(panel);
    panel->SetActive(false);
    scene.CreateObject("PushNotifacation")->AddComponent<PushNotifacation>();
}

}  // namespace game::screens
