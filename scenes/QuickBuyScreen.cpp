/*
 * Builds the quick-buy strip: a background that carries the SelectUnit component, a button with
 * the selected unit, a buy button with price and currency, the bin picture and a pop-up list with
 * one entry per unit in the game data. The builder hands SelectUnit pointers to the widgets and
 * leaves the price texts empty. The list is two nested objects, an outer node with the animator
 * and an inner panel that the clips switch and scale. Object names shared with the clips and with
 * SelectUnit hold these parts together.
 */
#include <memory>
#include <string>

#include "core/TextKeys.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shop/SelectUnit.h"

namespace game::screens {
namespace {
using engine::AnimationClip;

// The clips address the list body by this name, so LevelList has to create the body under it,
// directly below the object with the animator.
constexpr const char* PanelName = "Panel";

// The list opens above the strip, over the board.
constexpr ui::Rect ListRect{16, 450, 1048, 760};
// The selected tank inside its button, whose height it takes.
constexpr ui::Rect SelectedIcon{45, 0, 100, 100};
constexpr ui::Rect ListTitle{40, 680, 900, 70};
// Fills the list's top right corner: 958 + 90 = 1048 and 670 + 90 = 760, the size of ListRect. The
// title ends at 40 + 900 = 940, short of it.
constexpr ui::Rect ListClose{958, 670, 90, 90};
// Entries in level order, left to right and top down.
constexpr int Columns = 5;
// Five columns fill the width evenly: the last starts at 24 + 4 * 202 = 832 and ends at 1024,
// leaving the same 24 as on the left. Rows step down by 110 from 580, so the sixth lies at 30 and
// a seventh would start at -80, below the panel.
constexpr float EntryWidth = 192, EntryHeight = 104, EntryGapX = 10, EntryGapY = 6;
constexpr float FirstEntryX = 24, FirstEntryY = 580;
constexpr float EntryFontSize = 28;
// The tank and its currency above, the price across the foot: "FREE" is the longest price in both
// languages and needs the entry's whole width.
constexpr ui::Rect EntryIcon{40, 34, 70, 70};
constexpr ui::Rect EntryCurrency{144, 58, 40, 40};
constexpr ui::Rect EntryCost{6, 2, 180, 40};
constexpr float BadgeFontSize = 24;
constexpr engine::Color Highlight = engine::Color::FromHex(0xFFC629);

// The windows' pop: 0.8 → 1.05 → 1 on opening, back to 0.8 and gone on closing.
constexpr float ShowSeconds = 0.25f, OvershootAt = 0.17f, HideSeconds = 0.15f;
constexpr float SmallScale = 0.8f, OvershootScale = 1.05f;

engine::Vec3 Uniform(float s) {
    return {s, s, 1};
}

// The animator sits on the outer node, which no clip switches off; only the Panel child below it
// comes and goes.
void AnimateList(engine::GameObject* list, SelectUnit* panel) {
    auto hidden = std::make_shared<AnimationClip>("hidden");
    hidden->Active(PanelName, {{0, false}});
    auto show = std::make_shared<AnimationClip>("show");
    // The key at 0 switches the panel on, since both the hidden clip and the end of the hide clip
    // leave it off.
    show->Active(PanelName, {{0, true}})
        .LocalScale(
            PanelName,
            {{0, Uniform(SmallScale)}, {OvershootAt, Uniform(OvershootScale)}, {ShowSeconds, Uniform(1)}});
    auto hide = std::make_shared<AnimationClip>("hide");
    // The panel stays active until the last scale key at 0.15 s, otherwise the shrinking would not
    // be seen.
    hide->Active(PanelName, {{0, true}, {HideSeconds, false}})
        .LocalScale(PanelName, {{0, Uniform(1)}, {HideSeconds, Uniform(SmallScale)}});
    auto* animator = list->AddComponent<engine::Animator>();
    // Unscaled time keeps the pop at its normal speed when game time is slowed or stopped.
    animator->unscaledTime = true;
    animator->AddState("Hidden", hidden)
        .AddState("Show", show)
        .AddState("Hide", hide)
        .AddTransition("", SelectUnit::ShowTrigger, "Show")
        .AddTransition("", SelectUnit::HideTrigger, "Hide");
    panel->panelAnimation = animator;
}

// One choice of the list: the unit, its level, its price and currency, and the choice highlight.
engine::GameObject* Entry(engine::GameObject* parent, int level) {
    // Level 7 gives column 2 and row 1, so x = 24 + 2 * 202 = 428 and y = 580 - 110 = 470.
    const int column = level % Columns, row = level / Columns;
    const ui::Rect r{FirstEntryX + static_cast<float>(column) * (EntryWidth + EntryGapX),
                     FirstEntryY - static_cast<float>(row) * (EntryHeight + EntryGapY), EntryWidth,
                     EntryHeight};
    engine::Image* face = ui::Picture(parent, "Entry" + std::to_string(level + 1), r, "ui/panel_inset.svg");
    engine::GameObject* entry = &face->GetGameObject();
    entry->AddComponent<engine::Button>()->targetGraphic = face;
    // Made before the icon, badge and price so that they draw over it. It covers the whole entry
    // and therefore must let pointers through to the button's face.
    ui::Picture(entry, SelectUnit::EntryHighlightName, {0, 0, r.w, r.h}, "ui/panel_inset.svg", Highlight)
        ->raycastTarget = false;
    entry->Find(SelectUnit::EntryHighlightName)->SetActive(false);
    ui::Picture(entry, SelectUnit::EntryIconName, EntryIcon, "units/unit_01_idle1.svg")->raycastTarget =
        false;
    engine::Image* badge = ui::Picture(entry, "BackgroundNumSpec", {0, 60, 44, 44}, "board/level_badge.svg");
    badge->raycastTarget = false;
    engine::Text* number = ui::Label(&badge->GetGameObject(), "Text", {0, 0, 44, 44}, ui::TextStyle::Small,
                                     "", engine::TextAnchor::MiddleCenter);
    number->fontSize = BadgeFontSize;
    number->bold = true;
    number->color = engine::Color::White();
    ui::Picture(entry, SelectUnit::EntryCurrencyName, EntryCurrency, "ui/icon_coin.svg")->raycastTarget =
        false;
    engine::Text* cost = ui::Label(entry, SelectUnit::EntryCostName, EntryCost, ui::TextStyle::Button, "");
    cost->fontSize = EntryFontSize;
    cost->color = ui::palette::Ink;
    return entry;
}

void LevelList(engine::GameObject* canvas, SelectUnit* panel, int levelCount) {
    engine::GameObject* list = ui::Node(canvas, "UnitList", ListRect);
    engine::GameObject* body =
        &ui::Picture(list, PanelName, {0, 0, ListRect.w, ListRect.h}, "ui/panel.svg")->GetGameObject();
    engine::Text* title = ui::LocalizedLabel(body, "Title", ListTitle, ui::TextStyle::Button,
                                             texts::quick_buy::Choose, engine::TextAnchor::MiddleLeft);
    title->color = ui::palette::Ink;
    // Entries are added in level order, so an index into this list is also the level.
    for (int level = 0; level < levelCount; ++level) panel->entries.emplace_back(Entry(body, level));
    engine::Button* close = ui::CloseButton(body, ListClose);
    close->GetGameObject().SetActive(false);
    panel->closeButton = close;
    AnimateList(list, panel);
}
}  // namespace

void QuickBuyStrip(engine::GameObject* canvas, const GameData& data) {
    // The strip lets pointers through so that drops reach the bin's world collider under it.
    engine::Image* strip = ui::Picture(canvas, "QuickBuyStrip", {16, 328, 1048, 114}, "ui/strip.svg");
    strip->raycastTarget = false;
    auto* panel = strip->GetGameObject().AddComponent<SelectUnit>();

    engine::Button* select = ui::MakeButton(canvas, "SelectUnit", {36, 336, 190, 100}, ui::palette::Action);
    panel->openButton = select;
    // Centred in the 190 wide button: (190 - 100) / 2 = 45.
    panel->selectedIcon =
        ui::Picture(&select->GetGameObject(), "Icon", SelectedIcon, "units/unit_01_idle1.svg");
    panel->selectedIcon->raycastTarget = false;

    // The scenery looks up "BuyUnit" and "Boosts" by name to hang sparkles on them and skips a
    // name it can't find, so renaming either here loses its sparkle without an error.
    engine::Button* buy = ui::MakeButton(canvas, "BuyUnit", {246, 336, 440, 100}, ui::palette::Good);
    panel->buyButton = buy;
    panel->priceIcon = ui::Picture(&buy->GetGameObject(), "Icon", {18, 14, 72, 72}, "ui/icon_coin.svg");
    panel->priceIcon->raycastTarget = false;
    panel->priceText = ui::Label(&buy->GetGameObject(), "CostText", {104, 6, 320, 100}, ui::TextStyle::Button,
                                 "", engine::TextAnchor::MiddleLeft);

    ui::RoundButton(canvas, "Boosts", {760, 340, 92, 92}, ui::palette::Action, ui::icons::Speed);
    // Drawn with the interface so the strip can't cover it; the board gives it its drop collider.
    ui::Picture(canvas, "Bin", {930, 325, 120, 120}, "board/bin.svg")->raycastTarget = false;

    // Comes last so that the open list draws over the canvas children made before it.
    LevelList(canvas, panel, static_cast<int>(data.units.size()));
}

}  // namespace game::screens
