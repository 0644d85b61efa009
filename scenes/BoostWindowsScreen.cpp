/*
 * Builds the speed boost window on a canvas of its own and adds it to the shell's list of windows.
 * Frame lays out the fixed pictures and texts, then a ScreenSpeedBoost component goes onto the
 * window, and TimerRow and Buttons store in it pointers to the widgets they make. The opening
 * button is looked up by name on the main canvas, so the strip that holds it has to be built
 * first. The window is left inactive.
 */
#include <string>

#include "boosters/BoosterController.h"
#include "boosters/ScreenSpeedBoost.h"
#include "core/TextKeys.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"

namespace game::screens {
namespace {
// The quick-buy strip's round boost button opens the window.
constexpr const char* OpenButtonName = "Boosts";

// Rectangles are x, y, width and height, with y growing upwards. The panel's top edge is 560 + 860
// = 1420, and the ribbon, from 1290 to 1470, overlaps it.
constexpr ui::Rect Panel{90, 560, 900, 860};
constexpr ui::Rect Ribbon{90, 1290, 900, 180};
constexpr ui::Rect Title{200, 1340, 680, 110};
constexpr ui::Rect Close{900, 1330, 100, 100};
constexpr ui::Rect Icon{440, 1080, 200, 200};
constexpr ui::Rect Caption{130, 1000, 820, 70};
constexpr ui::Rect Timer{340, 920, 400, 80};
constexpr ui::Rect Bar{190, 860, 700, 56};
constexpr ui::Rect Limit{130, 780, 820, 56};
constexpr ui::Rect Advert{130, 610, 400, 130};
constexpr ui::Rect Premium{550, 610, 400, 130};

void Frame(engine::GameObject* content) {
    ui::Picture(content, "Panel", Panel, "ui/panel.svg");
    ui::Picture(content, "Ribbon", Ribbon, "ui/ribbon.svg");
    ui::LocalizedLabel(content, "Title", Title, ui::TextStyle::Header, texts::speed_boost::Title);
    ui::Picture(content, "Icon", Icon, ui::icons::Speed)->preserveAspect = true;
    ui::LocalizedLabel(content, "Caption", Caption, ui::TextStyle::Body, texts::speed_boost::Text);
    ui::LocalizedLabel(content, "Limit", Limit, ui::TextStyle::Small, texts::speed_boost::Limit);
}

void TimerRow(engine::GameObject* content, ScreenSpeedBoost& screen) {
    screen.timerText = ui::Label(content, "Timer", Timer, ui::TextStyle::Counter, "00:00");
    screen.timerText->color = ui::palette::Ink;
    screen.fillImage = ui::ProgressBar(content, "Bar", "BarFill", Bar);
}

// The price goes through screen.premiumCost, so the label shows the same number that the component
// holds. The advert label is likewise formed from GrantSeconds, not from a text of its own.
void Buttons(engine::GameObject* content, ScreenSpeedBoost& screen, const GameData& data) {
    screen.premiumCost = data.boosts.speedBoostPremiumCost;
    screen.advertButton =
        ui::PriceButton(content, "Advert", Advert, data.colors.adButtonColor, "ui/icon_video.svg",
                        "+" + BoosterController::FormatTimer(ScreenSpeedBoost::GrantSeconds));
    screen.premiumButton = ui::PriceButton(content, "Premium", Premium, data.colors.premiumButtonColor,
                                           "ui/icon_gem.svg", std::to_string(screen.premiumCost));
}
}  // namespace

void SpeedBoostWindow(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell,
                      const GameData& data) {
    engine::GameObject* window =
        ui::DimmedWindow(ui::CanvasRoot(scene, "SpeedBoostCanvas", WindowOrder), "SpeedBoostWindow");
    engine::GameObject* content = ui::FullScreen(window, "Content");
    Frame(content);
    auto* screen = window->AddComponent<ScreenSpeedBoost>();
    TimerRow(content, *screen);
    Buttons(content, *screen, data);
    WindowsWithComplexAnimation entry;
    entry.screen = window;
    entry.buttonBack = ui::CloseButton(content, Close);
    engine::GameObject* open = canvas->Find(OpenButtonName);
    // Without the button the error is logged and the window is still registered, with a null
    // buttonOpen. The list gets a copy of the entry, so both buttons have to be set before
    // push_back.
    entry.buttonOpen = open ? open->GetComponent<engine::Button>() : nullptr;
    if (!entry.buttonOpen)
        engine::Log::Error(std::string("The speed boost has no open button ") + OpenButtonName);
    shell.windows.push_back(entry);
    PopOnOpen(window);
    window->SetActive(false);
}

}  // namespace game::screens
