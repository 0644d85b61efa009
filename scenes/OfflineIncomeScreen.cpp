/*
 * Builds the window for money earned while away: a caption, the amount, and buttons to collect it
 * once, doubled or tripled. Two components on objects of their own share the work:
 * CountingIdleMoney receives the place id and the three buttons, CountingIdleMoneyView the amount
 * text and the window. The finished window is switched off and added to the shell's extra screens.
 */
#include "core/TextKeys.h"
#include "engine/ui/Image.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"
#include "track/CountingIdleMoney.h"
#include "track/CountingIdleMoneyView.h"

namespace game::screens {
namespace {
constexpr const char* DoubleKey = "Offline.Double";
constexpr const char* TripleKey = "Offline.Triple";

constexpr ui::Rect Panel{90, 560, 900, 860};
constexpr ui::Rect Ribbon{90, 1290, 900, 180};
constexpr ui::Rect Title{200, 1340, 680, 110};
constexpr ui::Rect Storage{440, 1110, 200, 200};
constexpr ui::Rect Caption{130, 1020, 820, 80};
constexpr ui::Rect AmountPill{190, 870, 700, 130};
// Relative to the pill. The coin is centred in its height, 17 + 48 = 65 of 130, and ends at 120,
// just before the amount at 130.
constexpr ui::Rect Coin{24, 17, 96, 96};
constexpr ui::Rect Amount{130, 10, 540, 110};
// The two offers lie side by side, 130 to 530 and 550 to 950, so the pair is centred on 540 like
// the collect button below.
constexpr ui::Rect Double{130, 720, 400, 120};
constexpr ui::Rect Triple{550, 720, 400, 120};
constexpr ui::Rect Collect{290, 580, 500, 110};

// Returns the text alone, still empty, for the view to fill; the pill and the coin need no further
// access.
engine::Text* AmountRow(engine::GameObject* content) {
    engine::GameObject* pill =
        &ui::Picture(content, "AmountPill", AmountPill, "ui/panel_inset.svg")->GetGameObject();
    ui::Picture(pill, "Coin", Coin, "ui/icon_coin.svg")->raycastTarget = false;
    engine::Text* amount = ui::Label(pill, "Amount", Amount, ui::TextStyle::Counter, "");
    amount->color = ui::palette::Ink;
    return amount;
}

// Stores the buttons in the component and attaches no click actions here. The two offers take
// their colours from the game data, the plain collect button from the palette.
void Offers(engine::GameObject* content, CountingIdleMoney& money, const GameData& data) {
    money.collectDoubleButton = ui::MakeButton(content, "CollectDouble", Double, data.colors.adButtonColor,
                                               DoubleKey, "ui/icon_video.svg");
    money.collectTripleButton = ui::MakeButton(content, "CollectTriple", Triple,
                                               data.colors.premiumButtonColor, TripleKey, "ui/icon_gem.svg");
    money.collectButton = ui::MakeButton(content, "Collect", Collect, ui::palette::Good,
                                         texts::offline::Collect, "ui/icon_coin.svg");
}
}  // namespace

void OfflineIncome(engine::Scene& scene, SecondaryWindows& shell, const GameData& data) {
    auto* money = scene.CreateObject("CountingIdleMoney")->AddComponent<CountingIdleMoney>();
    money->placeId = data.offline.placeId;
    engine::GameObject* window = ui::DimmedWindow(
        ui::CanvasRoot(scene, "OfflineIncomeCanvas", RewardWindowOrder), "OfflineIncomeWindow");
    engine::GameObject* content = ui::FullScreen(window, "Content");
    ui::Picture(content, "Panel", Panel, "ui/panel.svg");
    ui::Picture(content, "Ribbon", Ribbon, "ui/ribbon.svg");
    ui::LocalizedLabel(content, "Title", Title, ui::TextStyle::Header, texts::offline::Title);
    ui::Picture(content, "Storage", Storage, "ui/icon_storage.svg")->preserveAspect = true;
    ui::LocalizedLabel(content, "Caption", Caption, ui::TextStyle::Body, texts::offline::Text)->color =
        ui::palette::Ink;
    // Like CountingIdleMoney, kept outside the window, so it stays active when the window is
    // switched off.
    auto* view = scene.CreateObject("CountingIdleMoneyView")->AddComponent<CountingIdleMoneyView>();
    view->amountText = AmountRow(content);
    view->panel = window;
    Offers(content, *money, data);
    PopOnOpen(window);
    // Comes after the contents and the pop animation are set up, so the window starts closed but
    // complete.
    window->SetActive(false);
    shell.extraScreens.emplace_back(window);
}

}  // namespace game::screens
