/*
 * Draws one shop row for its state and carries out sales, both for the row's own button and,
 * through the static SellUnit, for the quick-buy panel. Prices are stored per level without the
 * discount, which is taken off when a price is shown, compared or spent. SetState binds the row's
 * parts on first use and redraws the row, so the level must be set before it. A click goes from
 * OnBuyClicked to SellUnit, which takes the payment, raises the price after a money sale and
 * passes on or runs the callback that delivers the unit.
 */
#include "shop/ShopItem.h"

#include <functional>
#include <memory>
#include <string>

#include "board/BoxQueueElement.h"
#include "board/GridController.h"
#include "core/ButtonTint.h"
#include "core/ColorsKit.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "services/AdsManager.h"
#include "services/Notifications.h"
#include "shop/DonateManager.h"
#include "shop/SelectUnit.h"
#include "shop/ShopConfig.h"
#include "shop/ShopController.h"
#include "track/CoinManager.h"
#include "track/PanzerSkins.h"

namespace game {
namespace {

// Each money purchase raises the level's price by this share; kept in single precision so both
// selling panels round the same way.
constexpr float PriceGrowth = 0.17f;

std::string PriceKey(const char* base, int level) {
    return base + std::to_string(level);
}

template <class T>
engine::Ref<T> ComponentAt(engine::GameObject& root, const std::string& path) {
    // A path that leads nowhere gives an empty reference, so a row may lack parts; the drawing
    // code tests for them before use.
    engine::GameObject* object = root.Find(path);
    return object ? engine::Ref<T>(object->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

// A stored price that is no price (undefined, zero or below, a power past any price) reads as the
// unit table's, as if the level had never been bought.
Number ShopItem::CurrentPrice(int level) {
    // The lookup with at() throws for a level outside the table, so callers must pass a valid one.
    const Number& base = PanzerSkins::Instance()->specifications.at(level).costPanzer;
    const std::string mainKey = PriceKey(keys::CostShopItemMain, level);
    // The main part's key stands for the pair: without it the power key is not looked at.
    if (!SaveManager::HasKey(mainKey)) return base;
    return SaveManager::GetNumber(mainKey, PriceKey(keys::CostShopItemPower, level), base, false);
}

Number ShopItem::RaiseAndStorePrice(int level, const Number& paid) {
    // Growth compounds on the undiscounted price: 1000 becomes 1170, then about 1369.
    const Number raised = paid + paid * static_cast<double>(PriceGrowth);
    // The number is split over two keys, and CurrentPrice needs both to rebuild it.
    SaveManager::Save<double>(PriceKey(keys::CostShopItemMain, level), raised.mainPart);
    SaveManager::Save<int>(PriceKey(keys::CostShopItemPower, level), raised.powerPart);
    return raised;
}

float ShopItem::StoredDiscount() {
    return SaveManager::GetFloatInRange(keys::Discont, 0, 0, ShopConfig::MaxDiscount);
}

Number ShopItem::Discounted(const Number& price) {
    // A stored discount of 0.25 gives a factor of 0.75, so 1000 costs 750. At the ceiling of 0.9
    // about a tenth of the price remains.
    const float factor = 1.0f - StoredDiscount();
    return price * static_cast<double>(factor);
}

// Once: the buy listener must not be added again for a row that lacks some of its parts.
void ShopItem::BindView() {
    viewBound = true;
    engine::GameObject& row = GetGameObject();
    icon = ComponentAt<engine::Image>(row, IconName);
    // The level text is found by position and not by name, so it must stay the first child.
    if (engine::GameObject* spec = row.Find(SpecBackgroundName); spec && spec->ChildCount() > 0)
        levelText = spec->GetChild(0)->GetComponent<engine::Text>();
    speedBar = ComponentAt<engine::Image>(row, SpeedBarPath);
    profitBar = ComponentAt<engine::Image>(row, ProfitBarPath);
    buyButton = ComponentAt<engine::Button>(row, BuyButtonName);
    const std::string button = std::string(BuyButtonName) + "/";
    costText = ComponentAt<engine::Text>(row, button + CostTextName);
    currencyIcon = ComponentAt<engine::Image>(row, button + CurrencyIconName);
    lockIcon = row.Find(button + LockIconName);
    if (buyButton) buyButton->onClick.AddListener(*this, [this] { OnBuyClicked(); });
}

void ShopItem::SetState(ShopItemState value) {
    if (!viewBound) BindView();
    // The seed depends on the level alone, so the bars get the same random offsets at each redraw
    // instead of jumping about.
    engine::Random::InitState(level + 1);
    state = value;
    if (icon) icon->sprite = PanzerSkins::Instance()->specifications.at(level).spriteIdle1;
    if (levelText) levelText->text = std::to_string(level + 1);
    DrawBars();
    if (icon) icon->color = state == ShopItemState::Next ? engine::Color::Black() : engine::Color::White();
    // These lines undo what a Locked or Next drawing hid, so they must come before DrawByState,
    // which may hide the parts again.
    if (currencyIcon) currencyIcon->GetGameObject().SetActive(true);
    if (costText) costText->GetGameObject().SetActive(true);
    if (lockIcon) lockIcon->SetActive(false);
    DrawByState();
    // Reseeding from the clock ends the fixed sequence, which would otherwise carry on into later
    // random draws.
    engine::Random::InitState(engine::Engine::Current().GetPlatform().clock->Now().Millisecond());
}

void ShopItem::DrawBars() {
    const float levels = static_cast<float>(PanzerSkins::Instance()->LevelCount());
    // The draw happens even when the bar is missing, so the profit draw stays second in the
    // sequence. With 20 levels, level 4 fills between 0.15 and 0.25 of the bar.
    const float speed = engine::Random::Range(-1.0f, 1.0f);
    if (speedBar) speedBar->SetFillAmount((speed + static_cast<float>(level)) / levels);
    const float profit = engine::Random::Range(-1.0f, 1.0f);
    if (profitBar) profitBar->SetFillAmount((profit + static_cast<float>(level)) / levels);
}

void ShopItem::DrawByState() {
    ShopController* shop = ShopController::Instance();
    const ColorsKit* colors = ColorsKit::Instance();
    auto show = [this](const std::shared_ptr<const engine::Sprite>& currency, const std::string& cost,
                       const engine::Color& color) {
        if (currencyIcon) currencyIcon->sprite = currency;
        if (costText) costText->text = cost;
        TintButton(buyButton.Get(), color);
    };
    switch (state) {
        case ShopItemState::Money:
            // The member keeps the undiscounted price, because SellUnit raises the next price from
            // it; the discount goes into the text alone.
            price = CurrentPrice(level);
            show(shop->moneyIcon, Discounted(price).ToString(), colors->moneyButtonColor);
            break;
        case ShopItemState::FreeByAdvert:
            show(shop->advertIcon, LocalizationBase::GetText(texts::Free), colors->adButtonColor);
            break;
        case ShopItemState::Premium:
            show(shop->premiumIcon, std::to_string(PremiumCost(level)), colors->premiumButtonColor);
            break;
        case ShopItemState::Locked:
        case ShopItemState::Next:
            if (buyButton) buyButton->SetInteractable(false);
            TintButton(buyButton.Get(), colors->lockedButtonColor);
            if (currencyIcon) currencyIcon->GetGameObject().SetActive(false);
            if (costText) costText->GetGameObject().SetActive(false);
            if (lockIcon) lockIcon->SetActive(true);
            break;
    }
}

bool ShopItem::BoardHasRoom() {
    // A refusal has already told the player why, so callers can simply return on false.
    if (GridController::Instance()->HasFreeSlot()) return true;
    Notifications::Instance()->ShowMessage(LocalizationBase::GetText(texts::ThereAreNoPlaces));
    return false;
}

// A money sale also shows the raised price at once: the row is not redrawn after a purchase.
void ShopItem::OnBuyClicked() {
    if (!BoardHasRoom()) return;
    // The state is copied at the click, because the row may be redrawn in another state before the
    // callback runs. The row itself may be gone by then, so it is held by reference and tested.
    SellUnit(state, level, price, [row = engine::Ref<ShopItem>(this), sold = state] {
        if (!row) return;
        if (sold == ShopItemState::Money && row->costText)
            row->costText->text = Discounted(row->price).ToString();
        row->DeliverUnit();
    });
    // The redraw during spending compared the balance with the old price. With 2000 in hand, no
    // discount and a price of 1000, 1000 is left but the next unit costs 1170, so the buttons must
    // be checked again.
    ShopController::Instance()->RefreshBuyButtons();
}

// Spending redraws every row (and re-reads a row's price from the store) before the new price
// exists; the stored price is always the undiscounted one.
void ShopItem::SellUnit(ShopItemState state, int level, Number& price,
                        const std::function<void()>& delivered) {
    switch (state) {
        case ShopItemState::Money: {
            // The parameter refers to the caller's own member, which the redraw can overwrite
            // during SpendMoney, so the copy is taken first.
            const Number paid = price;
            // A refused spend ends the sale with nothing stored and nothing delivered. After a
            // successful one, price is updated before the callback, which reads it to draw the new
            // cost.
            if (!CoinManager::Instance()->SpendMoney(Discounted(paid))) return;
            price = RaiseAndStorePrice(level, paid);
            delivered();
            break;
        }
        case ShopItemState::Premium:
            if (DonateManager::Instance()->SpendPremium(PremiumCost(level))) delivered();
            break;
        case ShopItemState::FreeByAdvert:
            // The callback is handed over instead of being run here, and the level's price is not
            // raised.
            AdsManager::ShowRewarded(delivered);
            break;
        case ShopItemState::Locked:
        case ShopItemState::Next:
            break;
    }
}

void ShopItem::DeliverUnit() {
    GridController* grid = GridController::Instance();
    // A unit bought here joins the grid's box queue, whereas the quick-buy panel puts its unit
    // straight into a slot.
    grid->EnqueueBoxes(std::make_shared<const BoxQueueElement>(level, grid->shopBoxSprite), 1);
    SelectUnit* quickBuy = SelectUnit::Instance();
    quickBuy->GetUnitBoughtEvent().Invoke();
    // The quick-buy panel keeps its own copy of the price and may have this level selected, so it
    // has to reload.
    quickBuy->RefreshSelectedPrice();
}

void ShopItem::SetExtraMarkerVisible(bool visible) {
    if (extraMarker) extraMarker->SetActive(visible);
}

}  // namespace game
