#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/ComplexAnimationFunc.h"
#include "shell/SecondaryWindows.h"

namespace game::screens {
namespace {
// Above windows and toasts, below the loading overlay.
constexpr int TransitionOrder = 50;

// A slanted band sweeps from right to left: a gold and a light stripe lead, the header-blue body
// covers the whole screen at the middle, two stripes trail behind it.
constexpr float Slant = 12;
constexpr float StripeWidth = 110;
constexpr float BodyWidth = 1800;
constexpr float BandHeight = 2600;
constexpr float BandWidth = BodyWidth + 4 * StripeWidth;
// Far enough that the slanted band is wholly off screen.
constexpr float OffRight = 1080 + BandWidth * 0.5f + 300;
constexpr float Covering = 540;
constexpr float OffLeft = -BandWidth * 0.5f - 300;

constexpr float Seconds = 0.5f;
constexpr float Middle = Seconds * 0.5f;
// The band slows while it covers the screen, so the swap underneath is never glimpsed.
constexpr float Glide = 0.05f;
constexpr float GlideDistance = 80;
constexpr float StarSize = 320;
constexpr float StarPeak = 1.2f;

// A window pops in: 0.8, past 1 and back over a quarter second while its dim fades in.
constexpr float PopFrom = 0.8f;
constexpr float PopOvershoot = 1.05f;
constexpr float PopSeconds = 0.25f;
constexpr float PopOvershootAt = PopSeconds * 0.65f;
constexpr const char* PopContent = "Content";
constexpr const char* PopOverlay = "Overlay";
constexpr const char* OpenState = "Open";
constexpr const char* ShownState = "Shown";

constexpr const char* BandName = "Band";
constexpr const char* StarPath = "Band/Star";
constexpr const char* IdleState = "Idle";
constexpr const char* WipeState = "Wipe";

void Stripes(engine::GameObject* band) {
    struct Stripe {
        const char* name;
        float x, w;
        engine::Color color;
    };
    const engine::Color gold = engine::Color::FromHex(0xFFC629);
    const engine::Color light = engine::Color::FromHex(0x6FB0FF);
    const Stripe stripes[] = {
        {"LeadGold", 0, StripeWidth, gold},
        {"LeadLight", StripeWidth, StripeWidth, light},
        {"Body", 2 * StripeWidth, BodyWidth, ui::palette::Header},
        {"TrailLight", 2 * StripeWidth + BodyWidth, StripeWidth, light},
        {"TrailGold", 3 * StripeWidth + BodyWidth, StripeWidth, gold},
    };
    for (const Stripe& s : stripes) ui::Fill(band, s.name, {s.x, 0, s.w, BandHeight}, s.color);
    ui::Picture(band, "Star",
                {(BandWidth - StarSize) * 0.5f, (BandHeight - StarSize) * 0.5f, StarSize, StarSize},
                "ui/icon_star.svg");
}

std::shared_ptr<engine::AnimationClip> Idle() {
    auto clip = std::make_shared<engine::AnimationClip>("idle");
    clip->Add(BandName, engine::AnimatedProperty::AnchoredPositionX, {{0, OffRight}})
        .RotationZ(BandName, {{0, Slant}});
    return clip;
}

std::shared_ptr<engine::AnimationClip> Wipe() {
    auto clip = std::make_shared<engine::AnimationClip>("wipe");
    clip->Add(BandName, engine::AnimatedProperty::AnchoredPositionX,
              {{0, OffRight},
               {Middle - Glide, Covering + GlideDistance},
               {Middle + Glide, Covering - GlideDistance},
               {Seconds, OffLeft}})
        .RotationZ(BandName, {{0, Slant}})
        .LocalScale(StarPath, {{0, {0, 0, 1}}, {Middle, {StarPeak, StarPeak, 1}}, {Seconds, {0, 0, 1}}});
    clip->Event(Middle, ComplexAnimationFunc::MiddleEvent);
    return clip;
}

engine::Animator* Overlay(engine::Scene& scene) {
    engine::GameObject* overlay =
        ui::FullScreen(ui::CanvasRoot(scene, "Transition", TransitionOrder), "Overlay");
    engine::GameObject* band = ui::Node(
        overlay, BandName, {OffRight - BandWidth * 0.5f, 960 - BandHeight * 0.5f, BandWidth, BandHeight});
    Stripes(band);
    overlay->AddComponent<ComplexAnimationFunc>();
    auto* animator = overlay->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    animator->AddState(IdleState, Idle())
        .AddState(WipeState, Wipe())
        .AddTransition("", SecondaryWindows::StartTrigger, WipeState)
        .AddTransition(WipeState, "", IdleState);
    return animator;
}
}  // namespace

engine::Animator* PopOnOpen(engine::GameObject* window) {
    auto open = std::make_shared<engine::AnimationClip>("open");
    open->LocalScale(PopContent, {{0, {PopFrom, PopFrom, 1}},
                                  {PopOvershootAt, {PopOvershoot, PopOvershoot, 1}},
                                  {PopSeconds, {1, 1, 1}}})
        .Alpha(PopOverlay, {{0, 0}, {PopSeconds, ui::palette::Overlay.a}});
    auto* animator = window->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    animator->AddState(OpenState, open)
        .AddState(ShownState, std::make_shared<engine::AnimationClip>("shown"))
        .AddTransition(OpenState, "", ShownState);
    return animator;
}

SecondaryWindows& Transition(engine::Scene& scene, engine::GameObject* canvas) {
    auto* shell = scene.CreateObject("SecondaryWindows")->AddComponent<SecondaryWindows>();
    shell->transitionAnimation = Overlay(scene);
    // The board, track and bars stay visible, dimmed, behind the windows; this group holds what
    // only the bare main screen shows.
    shell->mainScreen = ui::FullScreen(canvas, "MainScreen");
    return *shell;
}

}  // namespace game::screens
