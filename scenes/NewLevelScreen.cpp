/*
 * Builds the window that shows a new level and its rewards, and fills the fields of a
 * ScreenNewLevel component that lives on an object of its own. The helpers each make one part of
 * the window; some return it, others store their widgets in the component directly. Texts that
 * depend on the level start empty, and child objects meant to be found later are named with
 * constants of ScreenNewLevel. The finished window is switched off and added to the shell's extra
 * screens.
 */
#include "core/TextKeys.h"
#include "engine/ui/Image.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"
#include "shop/ScreenNewLevel.h"

namespace game::screens {
namespace {
constexpr ui::Rect Panel{90, 560, 900, 860};
// Burst and Star share the centre (540, 1600), so the rays spread evenly around the star.
constexpr ui::Rect Burst{240, 1300, 600, 600};
constexpr ui::Rect Star{390, 1450, 300, 300};
constexpr ui::Rect Ribbon{90, 1290, 900, 180};
constexpr ui::Rect Title{200, 1340, 680, 110};
constexpr ui::Rect RewardsCaption{90, 1220, 900, 60};
// The two tiles leave the same margin inside the panel: 150 - 90 = 60 on the left and 990 - 930 =
// 60 on the right.
constexpr ui::Rect MoneyTile{150, 950, 370, 260};
constexpr ui::Rect UnitTile{560, 950, 370, 260};
constexpr ui::Rect BarCaption{150, 870, 780, 50};
// FromText, Bar, ToText and ToGem form one row and, apart from their different heights, share the
// centre line y = 835, for example 813 + 22 for the bar and 799 + 36 for the gem.
constexpr ui::Rect FromText{130, 800, 90, 70};
constexpr ui::Rect Bar{230, 813, 560, 44};
constexpr ui::Rect ToText{800, 800, 80, 70};
constexpr ui::Rect ToGem{870, 799, 72, 72};
constexpr ui::Rect PremiumPill{400, 690, 280, 84};
constexpr ui::Rect Continue{290, 575, 500, 110};

// An empty text in Tinted's default colour, for values that are not known while the window is
// being built.
engine::Text* InkLabel(engine::GameObject* parent, const char* name, ui::Rect r, ui::TextStyle style) {
    return ui::Tinted(ui::Label(parent, name, r, style, ""));
}

// Returns the tile rather than its text; the text carries the name from ScreenNewLevel so that it
// can be found below the tile. The coin and the text share the centre of the 370 wide tile: 130 +
// 55 = 10 + 175 = 185.
engine::GameObject* MoneyReward(engine::GameObject* content) {
    engine::GameObject* tile =
        &ui::Picture(content, "MoneyReward", MoneyTile, "ui/panel_inset.svg")->GetGameObject();
    ui::Picture(tile, "Coin", {130, 120, 110, 110}, "ui/icon_coin.svg")->raycastTarget = false;
    InkLabel(tile, ScreenNewLevel::TextChildName, {10, 20, MoneyTile.w - 20, 90}, ui::TextStyle::Button);
    return tile;
}

engine::GameObject* UnitReward(engine::GameObject* content) {
    engine::GameObject* tile =
        &ui::Picture(content, "UnitReward", UnitTile, "ui/panel_inset.svg")->GetGameObject();
    engine::Image* icon =
        ui::Picture(tile, ScreenNewLevel::IconChildName, {85, 30, 200, 200}, "board/box_golden.svg");
    // Keeps a sprite that is not square from being distorted in the 200 by 200 rectangle.
    icon->preserveAspect = true;
    engine::GameObject* badge = &ui::Picture(tile, ScreenNewLevel::BackgroundSpecChildName, {20, 180, 64, 64},
                                             "board/level_badge.svg")
                                     ->GetGameObject();
    // The text is a child of the badge, not of the tile, so it moves and hides together with the
    // badge. A search for it has to go through the badge.
    engine::Text* level =
        ui::Label(badge, ScreenNewLevel::TextChildName, {0, 0, 64, 64}, ui::TextStyle::Small, "");
    level->bold = true;
    level->color = engine::Color::White();
    return tile;
}

// Built like the money tile, with the same child name for the text, so both rewards can be filled
// in the same way.
engine::GameObject* PremiumReward(engine::GameObject* content) {
    engine::GameObject* pill =
        &ui::Picture(content, "PremiumReward", PremiumPill, "ui/panel_inset.svg")->GetGameObject();
    ui::Picture(pill, "Gem", {50, 6, 72, 72}, "ui/icon_gem.svg")->raycastTarget = false;
    InkLabel(pill, ScreenNewLevel::TextChildName, {120, 0, 120, PremiumPill.h}, ui::TextStyle::Counter);
    return pill;
}

// The two numbers and the bar go into the screen's fields; the caption and the gem are fixed
// decoration.
void ProgressRow(engine::GameObject* content, ScreenNewLevel& screen) {
    engine::Text* caption = ui::LocalizedLabel(content, "NextDiamonds", BarCaption, ui::TextStyle::Small,
                                               texts::new_level::NextDiamonds);
    caption->color = ui::palette::TextMuted;
    screen.progressFromText = InkLabel(content, "From", FromText, ui::TextStyle::Counter);
    screen.progressBar = ui::ProgressBar(content, "Bar", "BarFill", Bar);
    screen.progressToText = InkLabel(content, "To", ToText, ui::TextStyle::Counter);
    ui::Picture(content, "ToGem", ToGem, "ui/icon_gem.svg");
}

// The order of creation sets what covers what: the burst lies behind the star, the level number
// uses the star's rectangle to sit on top of it, and the ribbon comes later because it overlaps
// the star's lower edge between 1450 and 1470.
void Header(engine::GameObject* content, ScreenNewLevel& screen) {
    ui::Picture(content, "Burst", Burst, "ui/burst.svg")->raycastTarget = false;
    ui::Picture(content, "Star", Star, "ui/icon_star.svg");
    screen.levelText = ui::Label(content, "Level", Star, ui::TextStyle::Title, "");
    ui::Picture(content, "Ribbon", Ribbon, "ui/ribbon.svg");
    ui::LocalizedLabel(content, "Title", Title, ui::TextStyle::Header, texts::new_level::Title);
}
}  // namespace

void NewLevel(engine::Scene& scene, SecondaryWindows& shell) {
    // Kept outside the window, so switching the window off does not switch this component off with
    // it.
    auto* screen = scene.CreateObject("ScreenNewLevel")->AddComponent<ScreenNewLevel>();
    engine::GameObject* window =
        ui::DimmedWindow(ui::CanvasRoot(scene, "NewLevelCanvas", RewardWindowOrder), "NewLevelWindow");
    engine::GameObject* content = ui::FullScreen(window, "Content");
    ui::Picture(content, "Panel", Panel, "ui/panel.svg");
    Header(content, *screen);
    ui::LocalizedLabel(content, "Rewards", RewardsCaption, ui::TextStyle::Body, texts::new_level::Rewards);
    screen->moneyReward = MoneyReward(content);
    screen->unitReward = UnitReward(content);
    ProgressRow(content, *screen);
    screen->premiumReward = PremiumReward(content);
    screen->closeButton =
        ui::MakeButton(content, "Continue", Continue, ui::palette::Good, texts::new_level::Continue);
    screen->window = window;
    PopOnOpen(window);
    // Switched off last, once the contents and the opening animation are in place, so the scene
    // starts with the window closed.
    window->SetActive(false);
    shell.extraScreens.emplace_back(window);
}

}  // namespace game::screens
