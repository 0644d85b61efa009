/*
 * Builds the shop window with its two tabs, a scrolling list of units and a panel of two upgrade
 * cards. Shop puts a ShopController on the canvas root, then passes it to the panel builders,
 * which store their rows and panels in it. The window starts hidden and on the units tab, with the
 * improvements panel switched off. Named children take many of their names from constants of
 * ShopItem and ShopController, so those classes and the layout share one set of names.
 */
#include <string>

#include "core/TextKeys.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalScroll.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"
#include "shop/OtherShopItem.h"
#include "shop/ShopController.h"
#include "shop/ShopItem.h"
#include "shop/ShopScreen.h"

namespace game::screens {
namespace {
// The large window of the style guide.
constexpr ui::Rect Panel{40, 300, 1000, 1340};
constexpr ui::Rect Ribbon{100, 1560, 880, 120};
constexpr ui::Rect Title{100, 1580, 880, 100};
constexpr ui::Rect Close{950, 1550, 100, 100};
constexpr ui::Rect UnitsTab{80, 1420, 450, 110};
constexpr ui::Rect ImprovementsTab{550, 1420, 450, 110};
// The list's top is at 330 + 1070 = 1400, which leaves 20 below the tabs at 1420.
constexpr ui::Rect ListArea{60, 330, 960, 1070};
// Opens the shop from the quick-buy strip, in the gap between the buy and boost buttons.
constexpr ui::Rect OpenButton{688, 351, 70, 70};

// Rows of the style guide's window lists, from the top of the scrolling content down.
constexpr float RowX = 20, RowWidth = 920, RowHeight = 150, RowGap = 16;
// Relative to the row: 620 + 280 leaves a margin of 20 at the right edge of 920, and 20 + 110
// leaves 20 above.
constexpr ui::Rect ButtonRect{620, 20, 280, 110};
constexpr float BarWidth = 200, BarHeight = 26;

const char* const MoneyIcon = "ui/icon_coin.svg";
const char* const PremiumIcon = "ui/icon_gem.svg";
const char* const AdvertIcon = "ui/icon_video.svg";

// Builds a caption with a bar to its right. The bar is a child of the caption, so its x of 170
// starts where the caption ends, and its y of 9 centres 26 in the height of 44. The fill has the
// Filled type so that a share of it can be shown without squeezing the picture.
engine::Image* Bar(engine::GameObject* row, const std::string& name, const std::string& label, float y) {
    engine::GameObject* caption = &ui::LocalizedLabel(row, name, {160, y, 170, 44}, ui::TextStyle::Small,
                                                      label, engine::TextAnchor::MiddleLeft)
                                       ->GetGameObject();
    engine::GameObject* back =
        &ui::Picture(caption, "BarBackground", {170, 9, BarWidth, BarHeight}, "ui/bar_bg.svg")
             ->GetGameObject();
    engine::Image* fill = ui::Picture(back, "Bar", {0, 0, BarWidth, BarHeight}, "ui/bar_fill.svg");
    fill->type = engine::Image::Type::Filled;
    return fill;
}

// The cost text and the lock overlap: the cost takes x 84 to 270 and the lock 108 to 172, centred
// on the button. The pictures ignore the pointer so that a press on them reaches the button.
void BuyButton(engine::GameObject* row) {
    engine::Button* button = ui::MakeButton(row, ShopItem::BuyButtonName, ButtonRect, engine::Color::White());
    engine::GameObject* face = &button->GetGameObject();
    ui::Picture(face, ShopItem::CurrencyIconName, {16, 23, 64, 64}, MoneyIcon)->raycastTarget = false;
    ui::Label(face, ShopItem::CostTextName, {84, 0, 186, 110}, ui::TextStyle::Button, "");
    ui::Picture(face, ShopItem::LockIconName, {108, 23, 64, 64}, "ui/icon_lock.svg")->raycastTarget = false;
}

// Fits between the income text, which ends at x 464, and the buy button, which starts at 620. Its
// bottom at 96 clears the speed bar, whose top is at 56 + 9 + 26 = 91.
void DiscountBadge(engine::GameObject* row) {
    engine::GameObject* badge =
        &ui::Fill(row, ShopItem::DiscountBadgeName, {474, 96, 130, 44}, ui::palette::Bad)->GetGameObject();
    ui::Label(badge, ShopItem::DiscountTextName, {0, 0, 130, 44}, ui::TextStyle::Small, "")->color =
        engine::Color::White();
}

// top is the row's upper edge in the content's coordinates, while rectangles start at the bottom,
// hence top - RowHeight. level only makes the object's name unique.
ShopItem* Row(engine::GameObject* content, const panzerSpecifications& unit, int level, float top) {
    engine::Image* face = ui::Picture(content, "Row" + std::to_string(level),
                                      {RowX, top - RowHeight, RowWidth, RowHeight}, "ui/panel_inset.svg");
    engine::GameObject* row = &face->GetGameObject();
    ui::Picture(row, ShopItem::IconName, {20, 15, 120, 120}, "units/unit_01_idle1.svg")->preserveAspect =
        true;
    engine::GameObject* spec =
        &ui::Picture(row, ShopItem::SpecBackgroundName, {8, 92, 52, 52}, "board/level_badge.svg")
             ->GetGameObject();
    ui::Label(spec, "Level", {0, 0, 52, 52}, ui::TextStyle::Small, "")->color = engine::Color::White();
    Bar(row, "TextSpeed", texts::shop::Speed, 56);
    Bar(row, "TextProfit", texts::shop::Profit, 10);
    ui::Picture(row, "IncomeIcon", {160, 104, 36, 36}, MoneyIcon)->raycastTarget = false;
    ui::Label(row, "Income", {204, 98, 260, 48}, ui::TextStyle::Small, "+" + unit.costPerLap.ToString(),
              engine::TextAnchor::MiddleLeft)
        ->color = ui::palette::Ink;
    DiscountBadge(row);
    BuyButton(row);
    // The component goes on last, when the children named by its constants already exist.
    return row->AddComponent<ShopItem>();
}

// The viewport is a fully transparent fill with a mask that clips the rows to the list area; the
// content inside it is as tall as the rows need and is what the scroll moves.
void UnitsPanel(engine::GameObject* window, ShopController& shop, const GameData& data) {
    engine::GameObject* viewport = &ui::Fill(window, "UnitsPanel", ListArea, {1, 1, 1, 0})->GetGameObject();
    viewport->AddComponent<engine::RectMask>();
    const float height = static_cast<float>(data.units.size()) * (RowHeight + RowGap);
    // Lines up the content's top with the viewport's top, so the list opens at its first row. With
    // 10 units the height is 1660 and y is 1070 - 1660 = -590; with 2 units the height is 332 and
    // y is 738.
    engine::GameObject* content = ui::Node(viewport, "Content", {0, ListArea.h - height, ListArea.w, height});
    for (size_t level = 0; level < data.units.size(); ++level) {
        // Level 0 is at the top. With 10 units the tops run 1660, 1494 and so on down to 166, so
        // the last row's bottom is at 16, one gap above the content's end.
        const float top = height - static_cast<float>(level) * (RowHeight + RowGap);
        // Rows are appended in level order, so an index in items is also an index in data.units.
        shop.items.push_back(Row(content, data.units[level], static_cast<int>(level), top));
    }
    viewport->AddComponent<engine::VerticalScroll>()->content =
        content->GetComponent<engine::RectTransform>();
    shop.unitsPanel = viewport;
}

// Builds one card and returns pointers to the parts that change: the description, the button and
// the cost. Both texts start empty; the title is fixed by its text key.
ImprovementView UpgradeCard(engine::GameObject* panel, const std::string& name, const char* title, float y) {
    engine::GameObject* card =
        &ui::Picture(panel, name, {20, y, RowWidth, 420}, "ui/panel_inset.svg")->GetGameObject();
    ui::LocalizedLabel(card, "Title", {30, 320, 860, 80}, ui::TextStyle::Header, title)->color =
        ui::palette::Ink;
    ImprovementView view;
    view.description = ui::Label(card, "Description", {30, 190, 860, 110}, ui::TextStyle::Body, "");
    view.button = ui::MakeButton(card, "Buy", {260, 40, 400, 120}, engine::Color::White());
    engine::GameObject* face = &view.button->GetGameObject();
    ui::Picture(face, "Icon", {24, 24, 72, 72}, MoneyIcon)->raycastTarget = false;
    view.cost = ui::Label(face, "CostText", {100, 0, 280, 120}, ui::TextStyle::Button, "");
    return view;
}

void ImprovementsPanel(engine::GameObject* window, ShopController& shop, const GameData& data) {
    engine::GameObject* panel = ui::Node(window, "ImprovementsPanel", ListArea);
    auto* upgrades = panel->AddComponent<OtherShopItem>();
    // Each card is 420 high, so the upper one covers 620 to 1040 and the lower one 160 to 580,
    // with 40 between them inside the list area's 1070.
    upgrades->incomeView = UpgradeCard(panel, "Income", texts::upgrades::IncomeTitle, 620);
    upgrades->discountView = UpgradeCard(panel, "Discount", texts::upgrades::DiscountTitle, 160);
    upgrades->incomeLevels = data.shop.incomeLevels;
    upgrades->discountLevels = data.shop.discountLevels;
    shop.improvementsPanel = panel;
    // The two panels share ListArea, so just one may be active at a time; the units panel is left
    // on.
    panel->SetActive(false);
}

// The lock is centred over the label: for a width of 450 its x is 225 - 36 = 189. Each tab is
// created with its lock showing.
engine::Button* Tab(engine::GameObject* window, const std::string& name, ui::Rect r, const char* label) {
    engine::Button* tab = ui::MakeButton(window, name, r, ui::palette::Header);
    engine::GameObject* face = &tab->GetGameObject();
    ui::LocalizedLabel(face, ShopController::TabTextName, {0, 0, r.w, r.h}, ui::TextStyle::Button, label);
    ui::Picture(face, ShopController::TabLockName, {r.w * 0.5f - 36, 19, 72, 72}, "ui/icon_lock.svg")
        ->raycastTarget = false;
    return tab;
}

engine::GameObject* Window(engine::GameObject* root) {
    engine::GameObject* window = ui::DimmedWindow(root, "ShopWindow");
    window->AddComponent<ShopScreen>();
    ui::Picture(window, "Panel", Panel, "ui/panel.svg");
    ui::Picture(window, "Ribbon", Ribbon, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(window, "Title", Title, ui::TextStyle::Header, texts::shop::Title);
    return window;
}

// The opening button is created here on the main canvas, so unlike a lookup by path it cannot be
// missing.
void WireOpenAndClose(engine::GameObject* canvas, engine::GameObject* window, SecondaryWindows& shell) {
    WindowsWithComplexAnimation entry;
    entry.screen = window;
    entry.buttonOpen = ui::RoundButton(canvas, "OpenShop", OpenButton, ui::palette::Good, "ui/icon_cart.svg");
    entry.buttonBack = ui::CloseButton(window, Close);
    shell.windows.push_back(entry);
}

}  // namespace

void Shop(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell, const GameData& data) {
    engine::GameObject* root = ui::CanvasRoot(scene, "ShopWindows", WindowOrder);
    // The controller sits on the canvas root and not on the window, so hiding the window does not
    // deactivate the controller's object.
    auto* shop = root->AddComponent<ShopController>();
    engine::GameObject* window = Window(root);
    shop->moneyIcon = ui::LoadSprite(MoneyIcon);
    shop->premiumIcon = ui::LoadSprite(PremiumIcon);
    shop->advertIcon = ui::LoadSprite(AdvertIcon);
    shop->unitsTabButton = Tab(window, "UnitsTab", UnitsTab, texts::shop::UnitsTab);
    shop->improvementsTabButton =
        Tab(window, "ImprovementsTab", ImprovementsTab, texts::shop::ImprovementsTab);
    // The units tab is open from the start, so its lock is switched off; the improvements tab
    // keeps its lock showing. The result of Find is used unchecked, which relies on Tab having
    // just created a child of that name.
    shop->unitsTabButton->GetGameObject().Find(ShopController::TabLockName)->SetActive(false);
    UnitsPanel(window, *shop, data);
    ImprovementsPanel(window, *shop, data);
    WireOpenAndClose(canvas, window, shell);
    window->SetActive(false);
}

}  // namespace game::screens
