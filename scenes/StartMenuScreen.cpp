/*
 * Lays out the start menu on the canvas and hands its controller the widgets, scene name and
 * links. Pictures come first, then the buttons, and the info panel last, so that it covers them
 * when shown.
 */
#include "core/StartMenu.h"
#include "core/TextKeys.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"

namespace game::screens {
namespace {
// The small window of the style guide.
constexpr ui::Rect InfoWindow{90, 560, 900, 860};

engine::GameObject* BuildInfoPanel(engine::GameObject* canvas) {
    engine::GameObject* panel = ui::FullScreen(canvas, "InfoPanel");
    ui::Fill(panel, "Overlay", {0, 0, 1080, 1920}, ui::palette::Overlay);
    // Header, title and text are children of the window and measure from its corner; the two
    // buttons below hang from the panel and use screen coordinates.
    engine::GameObject* window = &ui::Picture(panel, "Window", InfoWindow, "ui/panel.svg")->GetGameObject();
    ui::Picture(window, "Header", {60, 780, 780, 120}, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(window, "Title", {60, 800, 780, 100}, ui::TextStyle::Header, texts::info_panel::Title);
    engine::Text* body =
        ui::LocalizedLabel(window, "Text", {70, 260, 760, 480}, ui::TextStyle::Body, texts::info_panel::Text);
    // Without wrapping, a line wider than 760 would be shrunk by Label's fitting instead of
    // broken.
    body->wrap = true;
    ui::MakeButton(panel, StartMenu::OkButtonName, {240, 620, 600, 150}, ui::palette::Good,
                   texts::info_panel::MoreInfo, "ui/icon_globe.svg");
    // Sits on the window's top right corner at (990, 1420), sticking out by 10 both ways.
    ui::CloseButton(panel, {900, 1330, 100, 100}, StartMenu::CloseButtonName);
    panel->SetActive(false);
    return panel;
}
}  // namespace

void StartMenu(engine::Scene& scene, engine::GameObject* canvas, const GameData& data) {
    ui::Picture(canvas, "Background", {0, 0, 1080, 1920}, "backgrounds/start_bg.svg")->raycastTarget = false;
    ui::Picture(canvas, "Logo", {90, 1150, 900, 480}, "ui/logo.svg")->raycastTarget = false;

    // The game:: is needed: here the plain name means this function, which hides the class.
    auto* menu = scene.CreateObject("StartMenu")->AddComponent<game::StartMenu>();
    menu->gameSceneName = data.start.gameSceneName;
    menu->link = data.start.link;
    menu->infoLink = data.start.infoLink;
    menu->playButton = ui::MakeButton(canvas, "Play", {290, 620, 500, 170}, ui::palette::Good,
                                      texts::start_menu::Play, "ui/icon_play.svg");
    menu->linkButton =
        ui::RoundButton(canvas, "Link", {140, 260, 120, 120}, ui::palette::Action, "ui/icon_globe.svg");
    menu->infoButton =
        ui::RoundButton(canvas, "Info", {820, 260, 120, 120}, ui::palette::Action, "ui/icon_info.svg");
    menu->infoPanel = BuildInfoPanel(canvas);
}

}  // namespace game::screens
