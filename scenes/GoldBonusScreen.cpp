/*
 * Builds the gold bonus: a flyer that crosses the main screen and the window that a tap on it
 * opens. GoldBonus creates the GoldBoostSpawn first, and Flyer gives it an animator with an idle
 * and a flying state. Window prepares two offers in the same place and stores both panels, the two
 * buttons and the price in ScreenGoldBoost. The flyer's button and the window are then joined in
 * one entry of the shell's list, and the window is made inactive.
 */
#include <memory>
#include <string>

#include "boosters/ScreenGoldBoost.h"
#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"
#include "track/GoldBoostSpawn.h"

namespace game::screens {
namespace {
// Above the main screen's bars, below every window: an open window hides the flyer under its dim.
constexpr int FlyerOrder = 5;

// The flyer crosses the gap between the board and the track from left to right, bobbing.
constexpr float FlyerWidth = 200, FlyerHeight = 160;
// This is the flyer's centre: at x = -200 and 200 wide it spans -300 to -100, out of sight on the
// left. At FlyerEndX = 1280 its left side is at 1180, past the right edge at 1080.
constexpr engine::Vec2 FlyerStart{-FlyerWidth, 1190};
constexpr float FlyerEndX = 1080 + FlyerWidth;
constexpr float FlightSeconds = 12;
constexpr int Bobs = 6;
constexpr float BobHeight = 70;
constexpr float FlapScale = 0.9f;
constexpr const char* IdleState = "Idle";
constexpr const char* FlyState = "Fly";

constexpr ui::Rect Panel{90, 560, 900, 860};
constexpr ui::Rect Ribbon{90, 1290, 900, 180};
constexpr ui::Rect Title{200, 1340, 680, 110};
constexpr ui::Rect Close{900, 1330, 100, 100};
constexpr ui::Rect Offer{90, 780, 900, 480};
// The caption, boxes, coin and multiplier are placed relative to the Offer rectangle, so moving
// Offer moves them together.
constexpr ui::Rect OfferCaption{40, 20, 820, 80};
constexpr float BoxSize = 180, BoxGap = 20, BoxY = 160;
constexpr ui::Rect Coin{230, 150, 240, 240};
constexpr ui::Rect Multiplier{490, 150, 260, 240};
// A fixed text for the label, not taken from the boost data.
constexpr const char* MultiplierText = "x5";
constexpr ui::Rect Advert{130, 610, 400, 130};
constexpr ui::Rect Premium{550, 610, 400, 130};

// A single keyframe holds the flyer at its starting point, out of view.
std::shared_ptr<engine::AnimationClip> Idle() {
    auto clip = std::make_shared<engine::AnimationClip>("idle");
    clip->AnchoredPosition("", {{0, FlyerStart}});
    return clip;
}

std::shared_ptr<engine::AnimationClip> Fly() {
    auto clip = std::make_shared<engine::AnimationClip>("fly");
    // The two axes are animated separately because x needs two keyframes and y needs thirteen.
    clip->Add("", engine::AnimatedProperty::AnchoredPositionX,
              {{0, FlyerStart.x}, {FlightSeconds, FlyerEndX}});
    std::vector<engine::Keyframe<float>> bob, flap;
    // Six bobs give 13 keyframes, one second apart. Odd ones are high, at y = 1190 + 70 = 1260,
    // and squeezed to 0.9 of the height; even ones are at 1190 and full size. The last index, 12,
    // is even, so the flight ends at the height where it began.
    for (int i = 0; i <= 2 * Bobs; ++i) {
        const float t = FlightSeconds * static_cast<float>(i) / static_cast<float>(2 * Bobs);
        const bool up = i % 2 == 1;
        bob.push_back({t, FlyerStart.y + (up ? BobHeight : 0)});
        flap.push_back({t, up ? FlapScale : 1});
    }
    clip->Add("", engine::AnimatedProperty::AnchoredPositionY, bob)
        .Add("", engine::AnimatedProperty::LocalScaleY, flap);
    return clip;
}

// Picture takes a corner while FlyerStart is a centre, so half the size is taken off, which puts
// the corner at -300, 1110.
engine::Button* Flyer(engine::Scene& scene, GoldBoostSpawn& spawn) {
    engine::Image* face = ui::Picture(
        ui::CanvasRoot(scene, "GoldBonusFlyerCanvas", FlyerOrder), "GoldBonus",
        {FlyerStart.x - FlyerWidth * 0.5f, FlyerStart.y - FlyerHeight * 0.5f, FlyerWidth, FlyerHeight},
        "ui/gold_bonus.svg");
    auto* button = face->GetGameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    auto* animator = face->GetGameObject().AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    // The trigger names come from GoldBoostSpawn's own constants, so the two sides can't drift
    // apart. The last transition leads from the flight back to Idle.
    animator->AddState(IdleState, Idle())
        .AddState(FlyState, Fly())
        .AddTransition("", GoldBoostSpawn::MoveTrigger, FlyState)
        .AddTransition("", GoldBoostSpawn::ResetTrigger, IdleState)
        .AddTransition(FlyState, "", IdleState);
    spawn.flyerAnimation = animator;
    // The same point that the idle clip holds, so the spawner and the animation agree on where the
    // flyer rests.
    spawn.flyerStartPosition = FlyerStart;
    return button;
}

engine::GameObject* BoxOffer(engine::GameObject* content) {
    engine::GameObject* panel = ui::Node(content, "BoxOffer", Offer);
    // Centres the row of boxes. Three boxes, for example, would take 3 * 180 + 2 * 20 = 580,
    // leaving (900 - 580) / 2 = 160 on the left.
    const float left =
        (Offer.w - ScreenGoldBoost::BoxCount * BoxSize - (ScreenGoldBoost::BoxCount - 1) * BoxGap) * 0.5f;
    for (int i = 0; i < ScreenGoldBoost::BoxCount; ++i)
        ui::Picture(panel, "Box" + std::to_string(i + 1),
                    {left + static_cast<float>(i) * (BoxSize + BoxGap), BoxY, BoxSize, BoxSize},
                    "board/box_golden.svg")
            ->preserveAspect = true;
    ui::LocalizedLabel(panel, "Caption", OfferCaption, ui::TextStyle::Body, texts::golden_bonus::Boxes);
    return panel;
}

// Uses the same rectangle as BoxOffer, so the two panels would overlap if both were active. The
// screen keeps a pointer to each.
engine::GameObject* IncomeOffer(engine::GameObject* content) {
    engine::GameObject* panel = ui::Node(content, "IncomeOffer", Offer);
    ui::Picture(panel, "Coin", Coin, ui::icons::Income)->preserveAspect = true;
    ui::Label(panel, "Multiplier", Multiplier, ui::TextStyle::Title, MultiplierText)->color =
        ui::palette::Ink;
    ui::LocalizedLabel(panel, "Caption", OfferCaption, ui::TextStyle::Body, texts::golden_bonus::Income);
    return panel;
}

ScreenGoldBoost* Window(engine::Scene& scene, const GameData& data) {
    engine::GameObject* window =
        ui::DimmedWindow(ui::CanvasRoot(scene, "GoldBonusCanvas", RewardWindowOrder), "GoldBonusWindow");
    engine::GameObject* content = ui::FullScreen(window, "Content");
    ui::Picture(content, "Panel", Panel, "ui/panel.svg");
    ui::Picture(content, "Ribbon", Ribbon, "ui/ribbon.svg");
    ui::LocalizedLabel(content, "Title", Title, ui::TextStyle::Header, texts::golden_bonus::Title);
    auto* screen = window->AddComponent<ScreenGoldBoost>();
    screen->boxOfferPanel = BoxOffer(content);
    screen->incomeOfferPanel = IncomeOffer(content);
    // Set before the premium button is made, since that button's label is formed from this field.
    screen->premiumCost = data.boosts.goldBonusPremiumCost;
    screen->advertButton = ui::MakeButton(content, "Advert", Advert, data.colors.adButtonColor,
                                          texts::common::Claim, "ui/icon_video.svg");
    screen->premiumButton = ui::PriceButton(content, "Premium", Premium, data.colors.premiumButtonColor,
                                            "ui/icon_gem.svg", std::to_string(screen->premiumCost));
    ui::CloseButton(content, Close);
    return screen;
}
}  // namespace

void GoldBonus(engine::Scene& scene, SecondaryWindows& shell, const GameData& data) {
    // Has to exist before Flyer runs, which fills in its animator and start position.
    auto* spawn = scene.CreateObject("GoldBoostSpawn")->AddComponent<GoldBoostSpawn>();
    spawn->spawnInterval = data.boosts.goldBonusSpawnSeconds;
    engine::GameObject* window = &Window(scene, data)->GetGameObject();
    WindowsWithComplexAnimation entry;
    entry.screen = window;
    // The flyer is itself the opening button. It lives on another canvas, so making the window
    // inactive leaves it in place.
    entry.buttonOpen = Flyer(scene, *spawn);
    // The path depends on the name that Window gives its content node and on the name of the close
    // button. Both must stay as they are for this lookup to find the button.
    entry.buttonBack = window->Find("Content/Close")->GetComponent<engine::Button>();
    shell.windows.push_back(entry);
    PopOnOpen(window);
    window->SetActive(false);
}

}  // namespace game::screens
