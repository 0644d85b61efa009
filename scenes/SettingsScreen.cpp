/*
 * Builds the settings window, the object that plays the sounds and the object that holds the
 * button colours. The toggle and link buttons are laid out from constant rectangles and stored in
 * fields of one GameSettings component, which sits on its own object outside the window. The open
 * and close buttons go to the shared window switcher as one entry. The top bar must already be on
 * the canvas when Settings runs, because the opening button is looked up there by path.
 */
#include <array>

#include "core/AudioManager.h"
#include "core/ColorsKit.h"
#include "core/GameSettings.h"
#include "core/TextKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"

namespace game::screens {
namespace {
constexpr const char* OpenButtonPath = "TopBar/Settings";

// The large window of the style guide.
constexpr ui::Rect Panel{40, 300, 1000, 1340};
// The ribbon straddles the panel's top edge: the panel ends at 300 + 1340 = 1640, and the ribbon
// runs from 1560 to 1680.
constexpr ui::Rect Ribbon{100, 1560, 880, 120};
constexpr ui::Rect Title{100, 1580, 880, 100};
constexpr ui::Rect Close{950, 1550, 100, 100};

// One list row per toggle, from the top down.
constexpr float RowX = 80, RowWidth = 920, RowHeight = 150, RowGap = 16, FirstRowY = 1374;
struct Toggle {
    const char* name;
    const char* label;
    const char* icon;
    // The GameSettings member that receives this row's button. With it in the table, a new toggle
    // needs a new entry and a larger array size, but no change to the loop that builds the rows.
    engine::Ref<engine::Button> GameSettings::*field;
};
constexpr std::array<Toggle, 3> Toggles = {{
    {"Sound", texts::settings::Sound, "ui/icon_sound.svg", &GameSettings::soundButton},
    {"Music", texts::settings::Music, "ui/icon_music.svg", &GameSettings::musicButton},
    {"Push", texts::settings::Notifications, "ui/icon_bell.svg", &GameSettings::pushButton},
}};

// Indexed by SoundId.
constexpr std::array<const char*, 5> EffectFiles = {
    "sounds/coin.wav", "sounds/drive.wav", "sounds/delete.wav", "sounds/merge.wav", "sounds/openbox.wav",
};
constexpr const char* MusicFile = "sounds/music.ogg";

// The row's background picture doubles as the button's graphic, so the whole row can be pressed
// and not just its icon. y is the row's bottom edge.
engine::Button* ToggleRow(engine::GameObject* window, const Toggle& toggle, float y) {
    engine::Image* face =
        ui::Picture(window, toggle.name, {RowX, y, RowWidth, RowHeight}, "ui/panel_inset.svg");
    engine::GameObject* row = &face->GetGameObject();
    auto* button = row->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The icon must not catch the pointer, or it would cover part of the row's button.
    ui::Picture(row, "Icon", {30, 27, 96, 96}, toggle.icon)->raycastTarget = false;
    // Both labels take their object names from GameSettings, so the names cannot drift apart from
    // that class's constants.
    ui::LocalizedLabel(row, GameSettings::HeaderChildName, {150, 0, 500, RowHeight}, ui::TextStyle::Button,
                       toggle.label, engine::TextAnchor::MiddleLeft);
    ui::Label(row, GameSettings::StateChildName, {660, 0, 230, RowHeight}, ui::TextStyle::Button, "",
              engine::TextAnchor::MiddleRight);
    return button;
}

engine::GameObject* Window(engine::Scene& scene) {
    engine::GameObject* window =
        ui::DimmedWindow(ui::CanvasRoot(scene, "Windows", WindowOrder), "SettingsWindow");
    ui::Picture(window, "Panel", Panel, "ui/panel.svg");
    ui::Picture(window, "Ribbon", Ribbon, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(window, "Title", Title, ui::TextStyle::Header, texts::settings::Title);
    return window;
}

// Fills the link half of GameSettings: the four buttons, then the addresses and the switch that
// come from the configuration.
void Links(engine::GameObject* window, GameSettings& settings, const LinksConfig& links) {
    ui::LocalizedLabel(window, "Community", {80, 900, 920, 60}, ui::TextStyle::Body,
                       texts::settings::Community);
    settings.socialButtonA =
        ui::RoundButton(window, "SocialA", {385, 755, 130, 130}, ui::palette::Action, "ui/icon_globe.svg");
    settings.socialButtonB =
        ui::RoundButton(window, "SocialB", {565, 755, 130, 130}, ui::palette::Action, "ui/icon_share.svg");
    settings.linkButton = ui::MakeButton(window, "MoreGames", {130, 570, 820, 130}, ui::palette::Action,
                                         texts::settings::MoreGames, "ui/icon_play.svg");
    settings.infoLinkButton = ui::MakeButton(window, "Privacy", {130, 400, 820, 130}, ui::palette::Action,
                                             texts::settings::Privacy, "ui/icon_info.svg");
    settings.socialLinkA = links.socialLinkA;
    settings.socialLinkB = links.socialLinkB;
    settings.linkButtonEnabled = links.linkButtonEnabled;
    settings.link = links.link;
    settings.infoLink = links.infoLink;
}

void WireOpenAndClose(engine::GameObject* canvas, engine::GameObject* window, SecondaryWindows& shell) {
    WindowsWithComplexAnimation entry;
    entry.screen = window;
    // Without the top bar's button the entry is still registered with a null buttonOpen, and the
    // error is logged; the close button is wired either way.
    engine::GameObject* open = canvas->Find(OpenButtonPath);
    entry.buttonOpen = open ? open->GetComponent<engine::Button>() : nullptr;
    if (!entry.buttonOpen)
        engine::Log::Error(std::string("The settings window has no opening button at ") + OpenButtonPath);
    entry.buttonBack = ui::CloseButton(window, Close);
    shell.windows.push_back(entry);
}

void SettingsWindow(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell,
                    const GameData& data) {
    auto* settings = scene.CreateObject("GameSettings")->AddComponent<GameSettings>();
    settings->headerOnColor = data.colors.headerOnColor;
    settings->headerOffColor = data.colors.headerOffColor;
    settings->stateOnColor = data.colors.stateOnColor;
    settings->stateOffColor = data.colors.stateOffColor;

    engine::GameObject* window = Window(scene);
    // Rows go down by RowHeight + RowGap = 166: their bottoms are at 1374, 1208 and 1042, which
    // leaves the last one clear of the community label, whose top is at 960.
    for (size_t i = 0; i < Toggles.size(); ++i)
        settings->*Toggles[i].field =
            ToggleRow(window, Toggles[i], FirstRowY - static_cast<float>(i) * (RowHeight + RowGap));
    Links(window, *settings, data.links);
    ShareButton(scene, window, data);
    WireOpenAndClose(canvas, window, shell);
    // Hidden only after every child is attached and the switcher has its entry.
    window->SetActive(false);
}

void Sound(engine::Scene& scene) {
    engine::GameObject* object = scene.CreateObject("AudioManager");
    object->AddComponent<engine::AudioSource>();
    auto* manager = object->AddComponent<AudioManager>();
    // Clips are appended in table order, so a clip's index equals its SoundId; reordering the
    // files would swap the effects.
    for (const char* file : EffectFiles) manager->clips.push_back(engine::AudioClip::Load(file));

    // Music has its own source on a child object, so looping it does not touch the source used for
    // effects.
    auto* music = object->CreateChild(AudioManager::MusicObjectName)->AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip::Load(MusicFile);
    music->loop = true;
    music->playOnEnable = true;
}

void Colors(engine::Scene& scene, const ColorsConfig& colors) {
    auto* kit = scene.CreateObject("ColorsKit")->AddComponent<ColorsKit>();
    kit->moneyButtonColor = colors.moneyButtonColor;
    kit->adButtonColor = colors.adButtonColor;
    kit->premiumButtonColor = colors.premiumButtonColor;
    kit->lockedButtonColor = colors.lockedButtonColor;
    kit->disabledButtonColor = colors.disabledButtonColor;
    kit->tabOpenColor = colors.tabOpenColor;
}
}  // namespace

void Settings(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell,
              const GameData& data) {
    SettingsWindow(scene, canvas, shell, data);
    Sound(scene);
    Colors(scene, data.colors);
}

}  // namespace game::screens
