/*
 * Builds the window that presents a new unit between the previous one and the next, with two bars
 * for speed and profit. UnitRow places the three units and a burst at their starting points, and
 * the "move" clip then carries them to their final places. The widgets go into a ScreenNewUnit
 * component on an object of its own, which also supplies the start positions and the trigger for
 * the clip. The finished window is switched off and added to the shell's extra screens.
 */
#include <memory>
#include <string>

#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"
#include "shop/ScreenNewUnit.h"

namespace game::screens {
namespace {
using engine::Vec2;
using engine::Vec3;

constexpr const char* SpeedKey = "NewUnit.Speed";
constexpr const char* ProfitKey = "NewUnit.Profit";

constexpr ui::Rect Panel{90, 560, 900, 860};
constexpr ui::Rect Ribbon{90, 1290, 900, 180};
constexpr ui::Rect Title{200, 1340, 680, 110};
// The three units are placed from this area's centre.
constexpr ui::Rect Units{90, 830, 900, 460};
constexpr float UnitSize = 280;
constexpr float BurstSize = 560;
constexpr ui::Rect Badge{12, 204, 64, 64};
// The label ends at 130 + 240 = 370, which leaves a gap of 10 before the bar.
constexpr float BarRowX = 130, LabelWidth = 240, BarX = 380, BarWidth = 520, BarHeight = 44;
constexpr float SpeedRowY = 745, ProfitRowY = 665, RowHeight = 56;
constexpr ui::Rect Continue{290, 572, 500, 88};
// The level after the new one is not reached yet: a dark silhouette.
constexpr engine::Color NotReached{0.35f, 0.38f, 0.5f, 1};

// Where "move" leaves the units: the new one big in the middle between the two others.
constexpr Vec2 PreviousEnd{-290, 20};
constexpr Vec2 NewEnd{0, 80};
constexpr Vec2 NextEnd{290, 20};
// At this scale a unit is 280 * 0.55 = 154 wide, so the side units start 290 - 77 = 213 from the
// middle. The new one reaches 140, or 161 at the overshoot, and does not touch them.
constexpr float SideScale = 0.55f;
constexpr float NewOvershoot = 1.15f;
// These paths start below the window and repeat the object names used in UnitRow and NewUnit.
// Renaming an object there without changing its path here would leave its track without a target.
constexpr const char* PreviousPath = "Content/Units/Previous";
constexpr const char* NewPath = "Content/Units/New";
constexpr const char* NextPath = "Content/Units/Next";
constexpr const char* BurstPath = "Content/Units/Burst";
constexpr float BurstTurn = 20;

Vec3 Scale(float s) {
    return {s, s, 1};
}

// The moves overlap in time: the previous unit steps aside until 0.4, the new one sets off at 0.1,
// overshoots at 0.45 and settles at 0.55, and the next one sets off at 0.25 and arrives at 0.6.
// Two position keys with the same value, as at 0 and 0.1, make up the delay. The first position
// keys equal the places given in UnitRow, so no unit jumps when the clip starts.
std::shared_ptr<engine::AnimationClip> Move() {
    const Vec2 start = ScreenNewUnit::OthersStart;
    const float small = ScreenNewUnit::OthersStartScale;
    auto clip = std::make_shared<engine::AnimationClip>("move");
    clip->AnchoredPosition(PreviousPath, {{0, ScreenNewUnit::PreviousStart}, {0.4f, PreviousEnd}})
        .LocalScale(PreviousPath, {{0, Scale(1)}, {0.4f, Scale(SideScale)}})
        .AnchoredPosition(NewPath, {{0, start}, {0.1f, start}, {0.5f, NewEnd}})
        .LocalScale(
            NewPath,
            {{0, Scale(small)}, {0.1f, Scale(small)}, {0.45f, Scale(NewOvershoot)}, {0.55f, Scale(1)}})
        .AnchoredPosition(NextPath, {{0, start}, {0.25f, start}, {0.6f, NextEnd}})
        .LocalScale(NextPath, {{0, Scale(small)}, {0.6f, Scale(SideScale)}})
        .LocalScale(BurstPath, {{0, Scale(0)}, {0.5f, Scale(1)}})
        .RotationZ(BurstPath, {{0, 0}, {0.6f, BurstTurn}})
        // "move" may cut the opening pop short: it settles the window where the pop would end.
        .LocalScale("Content", {{0, Scale(1)}})
        .Alpha("Overlay", {{0, ui::palette::Overlay.a}});
    return clip;
}

engine::Image* Unit(engine::GameObject* units, const char* name, Vec2 at, engine::Color tint) {
    engine::Image* image =
        ui::Picture(units, name, {0, 0, UnitSize, UnitSize}, "units/unit_01_idle1.svg", tint);
    image->preserveAspect = true;
    // Replaces the corner-based rectangle from Picture with an offset from the parent's centre,
    // the same coordinates that the clip animates.
    image->GetGameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, at,
                                                                        {UnitSize, UnitSize});
    engine::GameObject* badge =
        &ui::Picture(&image->GetGameObject(), ScreenNewUnit::BadgeChildName, Badge, "board/level_badge.svg")
             ->GetGameObject();
    engine::Text* level =
        ui::Label(badge, ScreenNewUnit::TextChildName, {0, 0, Badge.w, Badge.h}, ui::TextStyle::Small, "");
    level->bold = true;
    level->color = engine::Color::White();
    return image;
}

// Later objects cover earlier ones, so the burst comes first and the new unit last. The next and
// the new unit both begin at OthersStart, where the new one has to be in front.
void UnitRow(engine::GameObject* content, ScreenNewUnit& screen) {
    engine::GameObject* units = ui::Node(content, "Units", Units);
    engine::Image* burst = ui::Picture(units, "Burst", {0, 0, BurstSize, BurstSize}, "ui/burst.svg");
    burst->raycastTarget = false;
    burst->GetGameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, NewEnd,
                                                                        {BurstSize, BurstSize});
    // Matches the clip's first key and keeps the burst out of sight until "move" makes it grow.
    burst->GetTransform().SetLocalScale(0);
    screen.previousUnit = Unit(units, "Previous", ScreenNewUnit::PreviousStart, engine::Color::White());
    screen.nextUnit = Unit(units, "Next", ScreenNewUnit::OthersStart, NotReached);
    screen.newUnit = Unit(units, "New", ScreenNewUnit::OthersStart, engine::Color::White());
}

// Builds a label and a bar from one name, so "Speed" gives SpeedLabel, SpeedBar and SpeedFill. The
// result of ProgressBar is returned for the caller to store in the screen.
engine::Image* BarRow(engine::GameObject* content, const char* name, const char* labelKey, float y) {
    engine::Text* label =
        ui::LocalizedLabel(content, std::string(name) + "Label", {BarRowX, y, LabelWidth, RowHeight},
                           ui::TextStyle::Body, labelKey, engine::TextAnchor::MiddleLeft);
    label->color = ui::palette::Ink;
    // Centres the lower bar in the row: for y = 745 it starts at 745 + (56 - 44) / 2 = 751.
    const ui::Rect bar{BarX, y + (RowHeight - BarHeight) * 0.5f, BarWidth, BarHeight};
    return ui::ProgressBar(content, std::string(name) + "Bar", std::string(name) + "Fill", bar);
}
}  // namespace

void NewUnit(engine::Scene& scene, SecondaryWindows& shell) {
    auto* screen = scene.CreateObject("ScreenNewUnit")->AddComponent<ScreenNewUnit>();
    engine::GameObject* window =
        ui::DimmedWindow(ui::CanvasRoot(scene, "NewUnitCanvas", RewardWindowOrder), "NewUnitWindow");
    engine::GameObject* content = ui::FullScreen(window, "Content");
    ui::Picture(content, "Panel", Panel, "ui/panel.svg");
    // Made before the ribbon and the title, because the full-size burst reaches up to 1140 + 280 =
    // 1420, into the ribbon's area from 1290 to 1470, and must stay behind it.
    UnitRow(content, *screen);
    ui::Picture(content, "Ribbon", Ribbon, "ui/ribbon.svg");
    ui::LocalizedLabel(content, "Title", Title, ui::TextStyle::Header, texts::new_unit::Title);
    screen->speedBar = BarRow(content, "Speed", SpeedKey, SpeedRowY);
    screen->profitBar = BarRow(content, "Profit", ProfitKey, ProfitRowY);
    screen->closeButton =
        ui::MakeButton(content, "Continue", Continue, ui::palette::Good, texts::new_unit::Continue);
    screen->window = window;
    // Adds the clip to the animator that PopOnOpen returns, so the opening pop and "move" are
    // states of the same animator. The clip's paths fit because they start at the window's
    // children.
    PopOnOpen(window)->AddState("Move", Move()).AddTransition("", ScreenNewUnit::MoveTrigger, "Move");
    window->SetActive(false);
    shell.extraScreens.emplace_back(window);
}

}  // namespace game::screens
