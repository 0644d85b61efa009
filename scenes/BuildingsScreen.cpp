/*
 * Builds the buildings tab: a dimmed window with one row per entry of Cards and a locked rating
 * row below them. BuildingCard picks a building's data through the pointer to member in its Card,
 * adds the matching Build component to the row's picture, and fills that component with level data
 * and with pointers to the labels and the button. The level, price and button labels start empty.
 * The tab is hidden by switching off its canvas, while its objects stay active.
 */
#include <array>

#include "buildings/BuildBoosts.h"
#include "buildings/BuildGarage.h"
#include "buildings/BuildMission.h"
#include "buildings/BuildRating.h"
#include "buildings/BuildRoulette.h"
#include "buildings/BuildStorage.h"
#include "core/TextKeys.h"
#include "engine/ui/Canvas.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/NavigationBar.h"

namespace game::screens {
namespace {
// The large window of the style guide.
constexpr ui::Rect Panel{40, 300, 1000, 1340};
constexpr ui::Rect Ribbon{100, 1560, 880, 120};
constexpr ui::Rect Title{100, 1580, 880, 100};
constexpr ui::Rect Close{950, 1550, 100, 100};

// One card per building, from the top down.
constexpr float RowX = 80, RowWidth = 920, RowHeight = 180, RowGap = 12, FirstRowY = 1360;
// Positions inside a row are relative to that row. The texts end at x = 190 + 420 = 610, short of
// the button at 626.
constexpr ui::Rect PictureRect{12, 10, 160, 160};
constexpr ui::Rect NameRect{190, 112, 420, 56};
constexpr ui::Rect LevelRect{190, 76, 420, 36};
constexpr ui::Rect GivesRect{190, 14, 420, 56};
constexpr ui::Rect ButtonRect{626, 20, 280, 140};
// The label, coin and price are placed relative to the button. LockIconRect is relative to the
// picture, where 44 + 72 + 44 = 160 centres it.
constexpr ui::Rect ButtonLabelRect{0, 70, 280, 56};
constexpr ui::Rect CoinRect{36, 28, 56, 56};
constexpr ui::Rect PriceRect{98, 26, 170, 56};
constexpr ui::Rect LockIconRect{44, 44, 72, 72};
constexpr float ButtonLabelSize = 36;
constexpr float PriceSize = 40;

// Ties a row's object name to its data in BuildingsConfig and to the function that adds its
// component. A new building is one more line in Cards and a larger array size.
struct Card {
    const char* object;
    BuildingsConfig::Building BuildingsConfig::*data;
    Build* (*add)(engine::GameObject&);
};
// Gives each component type a plain function with the same signature, returning the component as a
// Build*, so that the constexpr table can hold its address.
template <class T>
Build* Add(engine::GameObject& o) {
    return o.AddComponent<T>();
}
constexpr std::array<Card, 5> Cards = {{
    {"Garage", &BuildingsConfig::garage, &Add<BuildGarage>},
    {"Storage", &BuildingsConfig::storage, &Add<BuildStorage>},
    {"Boosts", &BuildingsConfig::boosts, &Add<BuildBoosts>},
    {"Roulette", &BuildingsConfig::roulette, &Add<BuildRoulette>},
    {"Mission", &BuildingsConfig::mission, &Add<BuildMission>},
}};

// Rows are 180 + 12 = 192 apart: index 0 lies at y = 1360, index 4 at 592 and the rating row,
// index 5, at 400, above the panel's bottom edge at 300. A seventh row would fall at 208, outside
// the panel.
engine::GameObject* Row(engine::GameObject* window, const std::string& name, size_t index) {
    const float y = FirstRowY - static_cast<float>(index) * (RowHeight + RowGap);
    return &ui::Picture(window, name, {RowX, y, RowWidth, RowHeight}, "ui/panel_inset.svg")->GetGameObject();
}

// Card texts stay left of the button in either language.
engine::Text* DarkLabel(engine::Text* label, engine::Color color) {
    ui::Tinted(label, color)->shrinkToFit = true;
    return label;
}

// Covers the picture from the picture's own corner, hence 0, 0 and not PictureRect's offset. The
// icon is a child of the returned object, so hiding that object hides both.
engine::GameObject* LockOverlay(engine::GameObject* picture) {
    engine::Image* dim =
        ui::Fill(picture, "Lock", {0, 0, PictureRect.w, PictureRect.h}, ui::palette::Overlay);
    ui::Picture(&dim->GetGameObject(), "Icon", LockIconRect, "ui/icon_lock.svg");
    return &dim->GetGameObject();
}

void ImproveButton(engine::GameObject* row, Build& build, const GameData& data) {
    engine::Image* face =
        ui::Picture(row, "Improve", ButtonRect, "ui/button.svg", data.colors.moneyButtonColor);
    engine::GameObject* o = &face->GetGameObject();
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = face;
    build.improveButtonLabel =
        ui::Label(o, Build::ButtonTextChild, ButtonLabelRect, ui::TextStyle::Button, "");
    build.improveButtonLabel->fontSize = ButtonLabelSize;
    // The coin lies on top of the button, so it must not take the tap meant for the button.
    ui::Picture(o, Build::ButtonIconChild, CoinRect, "ui/icon_coin.svg")->raycastTarget = false;
    build.priceText =
        ui::Label(o, "Price", PriceRect, ui::TextStyle::Button, "", engine::TextAnchor::MiddleLeft);
    build.priceText->fontSize = PriceSize;
    build.improveButton = button;
}

void Describe(engine::GameObject* row, Build& build, const BuildingsConfig::Building& data) {
    DarkLabel(ui::LocalizedLabel(row, "Name", NameRect, ui::TextStyle::Button, data.name,
                                 engine::TextAnchor::MiddleLeft),
              ui::palette::Ink);
    build.levelText = DarkLabel(
        ui::Label(row, "Level", LevelRect, ui::TextStyle::Small, "", engine::TextAnchor::MiddleLeft),
        ui::palette::TextMuted);
    // One label per level, in level order and in the same place, so they would print over each
    // other if several were active at once.
    for (size_t i = 0; i < data.levels.size(); ++i) {
        engine::Text* gives =
            ui::LocalizedLabel(row, "Gives" + std::to_string(i), GivesRect, ui::TextStyle::Small,
                               data.levels[i].gives, engine::TextAnchor::MiddleLeft);
        build.levelObjects.push_back(&DarkLabel(gives, ui::palette::Ink)->GetGameObject());
    }
}

void FillLevels(Build& build, const BuildingsConfig::Building& data) {
    build.maxLevel = data.MaxLevel();
    for (const BuildingsConfig::Level& level : data.levels) {
        build.levelSprites.push_back(ui::LoadSprite(level.sprite));
        // The last level has no next one to pay for, so three levels give three sprites but two
        // costs. The test compares addresses, which works because level is a reference into
        // data.levels; a copy would never match back().
        if (&level != &data.levels.back()) build.levelCosts.push_back(level.price);
    }
    // The cast gives null for the other buildings. Unlike the costs, the hours include the last
    // level.
    if (auto* storage = dynamic_cast<BuildStorage*>(&build))
        for (const BuildingsConfig::Level& level : data.levels)
            storage->offlineHoursByLevel.push_back(level.offlineHours);
}

// Needs a building with at least one level, since the first level's sprite is the starting
// picture. The component sits on the picture object, while its labels and button are children of
// the row.
void BuildingCard(engine::GameObject* window, const Card& card, size_t index, const GameData& data) {
    const BuildingsConfig::Building& building = data.buildings.*card.data;
    engine::GameObject* row = Row(window, card.object, index);
    engine::GameObject* picture =
        &ui::Picture(row, "Building", PictureRect, building.levels.front().sprite)->GetGameObject();
    Build* build = card.add(*picture);
    FillLevels(*build, building);
    Describe(row, *build, building);
    ImproveButton(row, *build, data);
    if (auto* lockable = dynamic_cast<LockableBuild*>(build)) lockable->lockOverlay = LockOverlay(picture);
}

// The hall is not open yet: the whole card answers a tap with its toast.
void RatingCard(engine::GameObject* window, const BuildingsConfig::Placeholder& rating) {
    engine::GameObject* row = Row(window, "Rating", Cards.size());
    // Row makes its object through Picture, so there is an Image to fetch here and the card itself
    // serves as the button's graphic.
    row->AddComponent<engine::Button>()->targetGraphic = row->GetComponent<engine::Image>();
    row->AddComponent<BuildRating>();
    LockOverlay(&ui::Picture(row, "Building", PictureRect, rating.sprite)->GetGameObject());
    DarkLabel(ui::LocalizedLabel(row, "Name", NameRect, ui::TextStyle::Button, rating.name,
                                 engine::TextAnchor::MiddleLeft),
              ui::palette::Ink);
    DarkLabel(ui::LocalizedLabel(row, "Gives", GivesRect, ui::TextStyle::Small, rating.gives,
                                 engine::TextAnchor::MiddleLeft),
              ui::palette::TextMuted);
}

// The screen's canvas stays active while hidden, so the buildings restore their levels at start
// and the board can read the garage before the player ever opens the screen.
void WireOpenAndClose(engine::GameObject* root, engine::GameObject* window) {
    TabScreen(root, *window, game::NavigationBar::Tab3);
    BackToMainTab(*ui::CloseButton(window, Close));
}
}  // namespace

void Buildings(engine::Scene& scene, engine::GameObject*, const GameData& data) {
    engine::GameObject* root = ui::CanvasRoot(scene, "Buildings", TabScreenOrder);
    engine::GameObject* window = ui::DimmedWindow(root, "BuildingsWindow", ui::BelowTopBar);
    ui::Picture(window, "Panel", Panel, "ui/panel.svg");
    ui::Picture(window, "Ribbon", Ribbon, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(window, "Title", Title, ui::TextStyle::Header, texts::buildings::Title);
    for (size_t i = 0; i < Cards.size(); ++i) BuildingCard(window, Cards[i], i, data);
    RatingCard(window, data.buildings.rating);
    auto* screen = root->GetComponent<engine::Canvas>();
    WireOpenAndClose(root, window);
    // Switches off just the Canvas component. SetActive(false) on the root would also stop the
    // building components beneath it.
    screen->SetEnabled(false);
}

}  // namespace game::screens
