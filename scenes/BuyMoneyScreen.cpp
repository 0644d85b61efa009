/*
 * Builds the money window from the offers table, as cards on a panel that grows downwards with the
 * number of rows. Card returns an OfferMoney with the offer's numbers and pointers to its labels
 * and button, and BuyMoney collects these in table order in ScreenBuyMoney. WireOpenAndClose then
 * turns the top bar's counter into the opening button, so the top bar has to be on the canvas
 * already.
 */
#include <string>

#include "core/TextKeys.h"
#include "engine/core/Log.h"
#include "scenes/Screens.h"
#include "scenes/UiKit.h"
#include "shell/SecondaryWindows.h"
#include "shop/ScreenBuyMoney.h"

namespace game::screens {
namespace {
// The money counter of the top bar opens the screen.
constexpr const char* CounterPath = "TopBar/Money";
constexpr const char* CounterIconPath = "TopBar/MoneyIcon";
constexpr ui::Rect CounterPlus{268, 12, 48, 48};

// The large window of the style guide.
// The large window's width and top; its bottom follows the offers.
constexpr float PanelX = 40, PanelWidth = 1000, PanelTop = 1640, PanelMargin = 40;
constexpr ui::Rect Ribbon{100, 1560, 880, 120};
constexpr ui::Rect Title{100, 1580, 880, 100};
constexpr ui::Rect Close{950, 1550, 100, 100};
constexpr ui::Rect Subtitle{80, 1470, 920, 70};

// Offers as cards, two to a row, from the top down.
constexpr size_t Columns = 2;
// Two cards and the gap take 450 + 20 + 450 = 920, the same span as the subtitle, from x = 80 to
// 1000.
constexpr float CardWidth = 450, CardHeight = 360, CardGap = 20, FirstCardX = 80, FirstCardY = 1090;

// The integer division gives the row: indices 0 and 1 get y = 1090, 2 and 3 get 710, 4 and 5 get
// 330.
float CardY(size_t index) {
    return FirstCardY - static_cast<float>(index / Columns) * (CardHeight + CardGap);
}

OfferMoney Card(engine::GameObject* window, size_t index, const MoneyOffersConfig::Offer& data) {
    const ui::Rect r{FirstCardX + static_cast<float>(index % Columns) * (CardWidth + CardGap), CardY(index),
                     CardWidth, CardHeight};
    engine::GameObject* card =
        &ui::Picture(window, "Offer" + std::to_string(index + 1), r, "ui/panel_inset.svg")->GetGameObject();
    ui::Picture(card, "Coins", {30, 215, 120, 120}, "ui/icon_coin.svg");
    OfferMoney offer;
    // The numbers travel in the returned struct. The reward label starts at 0 and the price label
    // empty, so neither shows the offer's values yet.
    offer.countHours = data.countHours;
    offer.cost = data.cost;
    offer.textReward = ui::Label(card, "TextReward", {165, 240, 270, 70}, ui::TextStyle::Counter, "0",
                                 engine::TextAnchor::MiddleLeft);
    offer.textReward->color = ui::palette::Ink;
    ui::LocalizedLabel(card, "Hours", {20, 168, 410, 44}, ui::TextStyle::Small, data.caption);

    engine::Button* buy = ui::MakeButton(card, "ButtonBuy", {65, 30, 320, 130}, ui::palette::Good);
    offer.buttonBuy = buy;
    ui::Picture(&buy->GetGameObject(), "Icon", {40, 33, 76, 76}, "ui/icon_gem.svg")->raycastTarget = false;
    offer.textCost = ui::Label(&buy->GetGameObject(), "TextCost", {130, 11, 170, 130}, ui::TextStyle::Button,
                               "", engine::TextAnchor::MiddleLeft);
    return offer;
}

// Expects at least one offer, since the panel's bottom is taken from the last card, at offerCount
// - 1. With six offers that card is at 330, so the panel runs from 290 up to 1640, a height of
// 1350.
engine::GameObject* Window(engine::Scene& scene, size_t offerCount) {
    engine::GameObject* window =
        ui::DimmedWindow(ui::CanvasRoot(scene, "BuyMoneyCanvas", WindowOrder), "BuyMoneyWindow");
    const float bottom = CardY(offerCount - 1) - PanelMargin;
    ui::Picture(window, "Panel", {PanelX, bottom, PanelWidth, PanelTop - bottom}, "ui/panel.svg");
    ui::Picture(window, "Ribbon", Ribbon, "ui/panel_header.svg", ui::palette::Header);
    ui::LocalizedLabel(window, "Title", Title, ui::TextStyle::Header, texts::buy_money::Title);
    ui::LocalizedLabel(window, "Text", Subtitle, ui::TextStyle::Body, texts::buy_money::Text);
    return window;
}

void WireOpenAndClose(engine::GameObject* canvas, engine::GameObject* window, SecondaryWindows& shell) {
    WindowsWithComplexAnimation entry;
    entry.screen = window;
    engine::GameObject* counter = canvas->Find(CounterPath);
    // A missing counter and a counter without an image end in the same branch: the error is logged
    // and the window is registered without an opening button, though still with its close button.
    engine::Image* face = counter ? counter->GetComponent<engine::Image>() : nullptr;
    if (!face) {
        engine::Log::Error(std::string("The money screen has no opening counter at ") + CounterPath);
    } else {
        auto* open = counter->AddComponent<engine::Button>();
        open->targetGraphic = face;
        entry.buttonOpen = open;
        // The plus is decoration on the counter and lets taps through to it.
        ui::Picture(counter, "Plus", CounterPlus, "ui/icon_plus.svg")->raycastTarget = false;
        // The coin overlaps the pill; a tap on it opens the screen too.
        if (engine::GameObject* icon = canvas->Find(CounterIconPath))
            if (auto* image = icon->GetComponent<engine::Image>()) image->raycastTarget = false;
    }
    entry.buttonBack = ui::CloseButton(window, Close);
    shell.windows.push_back(entry);
}
}  // namespace

void BuyMoney(engine::Scene& scene, engine::GameObject* canvas, SecondaryWindows& shell,
              const GameData& data) {
    engine::GameObject* window = Window(scene, data.moneyOffers.offers.size());
    auto* screen = window->AddComponent<ScreenBuyMoney>();
    for (size_t i = 0; i < data.moneyOffers.offers.size(); ++i)
        screen->offers.push_back(Card(window, i, data.moneyOffers.offers[i]));
    WireOpenAndClose(canvas, window, shell);
    window->SetActive(false);
}

}  // namespace game::screens
