/*
 * Builds the roulette window on a canvas of its own: wheel, lever, attempts, an advert and a
 * premium button, and the prize popup. One ScreenRoulette component on the window is made early,
 * and the helpers then store in it the widgets and the wheel's configuration. Siblings draw in the
 * order they are made, so the order of the calls is also the layering. The canvas is returned
 * disabled, for the caller to show.
 */
#include <memory>

#include "boosters/LeverHandle.h"
#include "boosters/ScreenRoulette.h"
#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/NavigationBar.h"

namespace game::screens {
namespace {
constexpr const char* SpinSoundFile = "wheel/spin.wav";
constexpr const char* PointerSprite = "wheel/pointer.svg";
constexpr const char* LeverSlotSprite = "wheel/lever_slot.svg";
constexpr const char* LeverKnobSprite = "wheel/lever_knob.svg";
constexpr const char* PrizeTitleKey = "Roulette.Prize";
// Both buttons use this one label; their colour, their icon and the premium price badge tell them
// apart.
constexpr const char* OneSpinKey = "Roulette.OneSpin";
constexpr const char* HintKey = "Roulette.Hint";

// The large window of the style guide.
constexpr ui::Rect Panel{40, 300, 1000, 1340};
constexpr ui::Rect Ribbon{100, 1560, 880, 120};
constexpr ui::Rect Title{100, 1580, 880, 100};
constexpr ui::Rect Close{950, 1550, 100, 100};

// The wheel left of centre, the lever at its right; the stand shows under the wheel and the hub
// caps its middle without turning.
constexpr ui::Rect Stand{190, 690, 560, 400};
// The wheel's centre is (140 + 330, 860 + 330) = (470, 1190). The hub has the same centre, and the
// stand and pointer share its x of 470, so these rectangles have to move together.
constexpr ui::Rect WheelRect{140, 860, 660, 660};
constexpr ui::Rect Hub{400, 1120, 140, 140};
constexpr ui::Rect Pointer{420, 1455, 100, 105};
constexpr ui::Rect LeverSlot{870, 860, 120, 560};
// The travel leaves 60 free at each end of the slot: 60 + 440 + 60 = 560. The knob's rectangle is
// centred on its own origin, so it reaches 70 to every side of the point it is set to.
constexpr ui::Rect LeverTravel{0, 60, 120, 440};
constexpr ui::Rect Knob{-70, -70, 140, 140};
constexpr ui::Rect Hint{800, 1430, 260, 60};
constexpr float LeverMax = 1;

constexpr ui::Rect Attempts{100, 610, 880, 70};
constexpr ui::Rect AdvertButton{110, 420, 410, 160};
constexpr ui::Rect PremiumButton{560, 420, 410, 160};
// Hangs over the button's top right corner: 280 + 150 = 430 against a width of 410, and 110 + 72 =
// 182 against a height of 160.
constexpr ui::Rect PriceBadge{280, 110, 150, 72};
constexpr ui::Rect PriceIcon{8, 8, 56, 56};
constexpr ui::Rect PriceText{64, 4, 80, 64};

// The prize popup over the wheel.
constexpr ui::Rect PopupDim{-540, -760, 1080, 1920};
// The popup's rectangles are measured from a node without size at (PopupX, PopupY), hence the
// negative corners. This panel spans 540 - 330 = 210 to 870 across, and the pop grows from its
// middle.
constexpr ui::Rect PopupPanel{-330, -330, 660, 660};
constexpr ui::Rect PopupRibbon{-290, 220, 580, 120};
constexpr ui::Rect PopupTitle{-290, 240, 580, 100};
constexpr ui::Rect PopupIcon{-110, -20, 220, 220};
constexpr ui::Rect PopupText{-300, -120, 600, 80};
constexpr ui::Rect PopupOk{-150, -290, 300, 140};
constexpr float PopupX = 540, PopupY = 1100;
constexpr float PopSeconds = 0.3f;
constexpr float PopOvershootAt = 0.2f;
constexpr float PopOvershoot = 1.08f;

// The popup is returned switched off, so it has to be activated before its show clip can be seen.
engine::Animator* PrizePopup(engine::GameObject* window) {
    engine::GameObject* popup = ui::Node(window, "RewardPopup", {PopupX, PopupY, 0, 0});
    ui::Fill(popup, "Dim", PopupDim, ui::palette::Overlay);
    ui::Picture(popup, "Panel", PopupPanel, "ui/panel.svg");
    ui::Picture(popup, "Ribbon", PopupRibbon, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(popup, "Title", PopupTitle, ui::TextStyle::Header, PrizeTitleKey);
    ui::Picture(popup, ScreenRoulette::PopupIconName, PopupIcon, "ui/icon_gem.svg")->raycastTarget = false;
    ui::Tinted(ui::Label(popup, ScreenRoulette::PopupDescriptionName, PopupText, ui::TextStyle::Button, ""));
    engine::Button* ok = ui::MakeButton(popup, "Ok", PopupOk, ui::palette::Good, texts::common::Ok);
    // The listener outlives this function, so it captures the reference by value.
    engine::Ref<engine::GameObject> target(popup);
    ok->onClick.AddPersistentListener([target] { target->SetActive(false); });

    auto show = std::make_shared<engine::AnimationClip>("show");
    show->LocalScale(
        "", {{0, {0, 0, 1}}, {PopOvershootAt, {PopOvershoot, PopOvershoot, 1}}, {PopSeconds, {1, 1, 1}}});
    auto* animator = popup->AddComponent<engine::Animator>();
    animator->unscaledTime = true;
    // The idle clip is empty, so the popup keeps its scale until the trigger arrives. The show
    // state is named after its trigger, which is why one constant stands in both places.
    animator->AddState("Idle", std::make_shared<engine::AnimationClip>("idle"))
        .AddState(ScreenRoulette::ShowTrigger, show)
        .AddTransition("", ScreenRoulette::ShowTrigger, ScreenRoulette::ShowTrigger);
    popup->SetActive(false);
    return animator;
}

// A vertical slider pulled downwards: 0 at the top, LeverMax at the bottom.
void Lever(engine::GameObject* window, ScreenRoulette& screen) {
    engine::Image* slot = ui::Picture(window, "Lever", LeverSlot, LeverSlotSprite);
    auto* slider = slot->GetGameObject().AddComponent<engine::Slider>();
    slider->targetGraphic = slot;
    slider->direction = engine::Slider::Direction::TopToBottom;
    slider->SetRange(0, LeverMax);
    // The knob hangs below this area and not below the slot itself, which keeps its travel inside
    // the slot's ends.
    engine::GameObject* travel = ui::Node(&slot->GetGameObject(), "Handle Slide Area", LeverTravel);
    engine::Image* knob = ui::Picture(travel, "Handle", Knob, LeverKnobSprite);
    slider->handleRect = knob->GetGameObject().GetComponent<engine::RectTransform>();
    screen.lever = slider;
    screen.leverHandle = knob->GetGameObject().AddComponent<LeverHandle>();
}

void Buttons(engine::GameObject* window, ScreenRoulette& screen, const GameData& data) {
    screen.advertButton = ui::MakeButton(window, "AdvertButton", AdvertButton, data.colors.adButtonColor,
                                         OneSpinKey, "ui/icon_video.svg");
    engine::Button* premium = ui::MakeButton(window, "PremiumButton", PremiumButton,
                                             data.colors.premiumButtonColor, OneSpinKey, "ui/icon_wheel.svg");
    engine::GameObject* badge =
        &ui::Picture(&premium->GetGameObject(), "Price", PriceBadge, "ui/counter.svg")->GetGameObject();
    ui::Picture(badge, "Icon", PriceIcon, "ui/icon_gem.svg")->raycastTarget = false;
    // The badge and screen.premiumCost are both read from the wheel's configuration, so the price
    // shown matches the one the screen holds. The text is written once, here.
    ui::Label(badge, "Text", PriceText, ui::TextStyle::Counter, std::to_string(data.wheel.premiumCost));
    screen.premiumButton = premium;
}

// Fills five parallel lists: one index means the same grade in each of them. Every pass must
// append to all five, and since it appends, a second call would double the grades.
void Grades(ScreenRoulette& screen, const WheelConfig& wheel) {
    screen.spinSpeed = wheel.spinSpeed;
    screen.premiumCost = wheel.premiumCost;
    for (const WheelConfig::Grade& grade : wheel.grades) {
        screen.titleKeys.push_back(grade.title);
        screen.wheelSprites.push_back(ui::LoadSprite(grade.wheelSprite));
        screen.decorASprites.push_back(ui::LoadSprite(grade.decorASprite));
        screen.decorBSprites.push_back(ui::LoadSprite(grade.decorBSprite));
        screen.prizeTables.push_back(grade.prizes);
    }
}

void WheelParts(engine::GameObject* window, ScreenRoulette& screen, const WheelConfig& wheel) {
    // The configuration must hold at least one grade, because front() on an empty vector is
    // undefined.
    const WheelConfig::Grade& first = wheel.grades.front();
    // Made from back to front: stand, wheel, hub, pointer. The wheel is kept as a transform, apart
    // from the decorations, so that it can turn alone.
    screen.decorA = ui::Picture(window, "Stand", Stand, first.decorASprite);
    screen.wheel = ui::Picture(window, "Wheel", WheelRect, first.wheelSprite)
                       ->GetGameObject()
                       .GetComponent<engine::RectTransform>();
    screen.decorB = ui::Picture(window, "Hub", Hub, first.decorBSprite);
    ui::Picture(window, "Pointer", Pointer, PointerSprite)->raycastTarget = false;
}

// The screen's canvas stays active while hidden, so the attempts, the refresh and a running spin go
// on behind it.
void WireOpenAndClose(engine::GameObject* root, engine::GameObject* window) {
    TabScreen(root, *window, game::NavigationBar::RouletteTab);
    BackToMainTab(*ui::CloseButton(window, Close));
}
}  // namespace

engine::Canvas& Roulette(engine::Scene& scene, engine::GameObject*, const GameData& data) {
    engine::GameObject* root = ui::CanvasRoot(scene, "Roulette", TabScreenOrder);
    engine::GameObject* window = ui::DimmedWindow(root, "RouletteWindow", ui::BelowTopBar);
    ui::Picture(window, "Panel", Panel, "ui/panel.svg");
    ui::Picture(window, "Ribbon", Ribbon, "ui/panel_header.svg", ui::palette::Header);
    // Made before the helpers run, since each of them writes into it.
    auto* screen = window->AddComponent<ScreenRoulette>();
    // The grade names the wheel when the screen starts.
    screen->titleText = ui::Label(window, "Title", Title, ui::TextStyle::Header, "");
    Grades(*screen, data.wheel);
    WheelParts(window, *screen, data.wheel);
    Lever(window, *screen);
    ui::Tinted(ui::LocalizedLabel(window, "Hint", Hint, ui::TextStyle::Small, HintKey),
               ui::palette::TextMuted);
    screen->attemptsText = ui::Tinted(ui::Label(window, "Attempts", Attempts, ui::TextStyle::Header, ""));
    Buttons(window, *screen, data);
    // The close button comes before the prize, whose dim then covers it as it covers the rest.
    WireOpenAndClose(root, window);
    screen->rewardPopup = PrizePopup(window);
    screen->spinSound = engine::AudioClip::Load(SpinSoundFile);
    auto* shown = root->GetComponent<engine::Canvas>();
    // Disabling the canvas hides the drawing and leaves the root object active.
    shown->SetEnabled(false);
    return *shown;
}

}  // namespace game::screens
