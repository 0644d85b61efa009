/*
 * Keeps one unit level selected, sells it, and lets the player pick another from a list. Clicking
 * a list entry runs SelectLevel, which loads the level's undiscounted price, draws it and saves
 * the choice for the next start. Whether and how a level sells comes from the shop's row of the
 * same index, reached through Shop and Row, so the shop's rows must be refreshed before their
 * states are read here. A purchase goes through ShopItem::SellUnit, whose callback places the
 * unit, raises unitBought and reloads the price.
 */
#include "shop/SelectUnit.h"

#include <string>

#include "board/GridController.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"
#include "services/AdsManager.h"
#include "shop/DonateManager.h"
#include "shop/ShopController.h"
#include "shop/ShopItem.h"
#include "track/CoinManager.h"
#include "track/PanzerSkins.h"

namespace game {
namespace {
// A level outside the unit table gives a null sprite instead of an index past the end.
std::shared_ptr<const engine::Sprite> IdleSprite(int level) {
    PanzerSkins* skins = PanzerSkins::Instance();
    return skins->IsLevel(level) ? skins->specifications[static_cast<size_t>(level)].spriteIdle1 : nullptr;
}

// A missing child and a missing component both come back as null, so callers need a single test.
template <class T>
T* ChildComponent(engine::GameObject& entry, const char* path) {
    engine::GameObject* child = entry.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

struct PriceView {
    std::shared_ptr<const engine::Sprite> icon;
    std::string text;
};

// The currency icon and price text of a row that sells; false for a locked or next row.
bool SellingView(const ShopController& shop, ShopItemState state, int level, const Number& price,
                 PriceView& out) {
    // The price passed in is undiscounted and the discount is taken off here: 1000 with a stored
    // discount of 0.25 is shown as 750. When the result is false, out has not been written.
    switch (state) {
        case ShopItemState::Money:
            out = {shop.moneyIcon, ShopItem::Discounted(price).ToString()};
            return true;
        case ShopItemState::Premium:
            out = {shop.premiumIcon, std::to_string(ShopItem::PremiumCost(level))};
            return true;
        case ShopItemState::FreeByAdvert:
            out = {shop.advertIcon, LocalizationBase::GetText(texts::Free)};
            return true;
        default:
            return false;
    }
}
}  // namespace

void SelectUnit::Awake() {
    for (const engine::Ref<engine::Button>& toggle : {openButton, closeButton})
        if (toggle) toggle->onClick.AddListener(*this, [this] { TogglePanel(); });
}

void SelectUnit::Start() {
    // The rows need their states first, because SelectLevel draws the price by the state of the
    // row it selects.
    if (ShopController* s = Shop()) s->RefreshItems();
    // A level the unit table no longer has would have no price.
    SelectLevel(
        SaveManager::GetIntInRange(keys::NumberAddUnit, 0, 0, PanzerSkins::Instance()->LevelCount() - 1));
    HighlightChoice(selectedLevel);
    if (buyButton) buyButton->onClick.AddListener(*this, [this] { BuySelected(); });
    for (size_t i = 0; i < entries.size(); ++i) BindEntry(static_cast<int>(i));
}

void SelectUnit::BindEntry(int level) {
    engine::GameObject* entry = entries[static_cast<size_t>(level)].Get();
    if (!entry) return;
    // The index is captured by value and doubles as the unit level, so the order of entries must
    // match the unit table. The label counts from 1: level 0 reads 1.
    if (auto* button = entry->GetComponent<engine::Button>())
        button->onClick.AddListener(*this, [this, level] { ChooseLevel(level); });
    if (auto* icon = ChildComponent<engine::Image>(*entry, EntryIconName)) icon->sprite = IdleSprite(level);
    if (auto* text = ChildComponent<engine::Text>(*entry, EntryLevelTextPath))
        text->text = std::to_string(level + 1);
}

void SelectUnit::Update() {
    ShopItem* row = Row(selectedLevel);
    if (!row || !buyButton) return;
    const ShopItemState state = row->GetState();
    if (state == ShopItemState::Locked || state == ShopItemState::Next) return;
    buyButton->SetInteractable(CanPay(state));
}

bool SelectUnit::CanPay(ShopItemState state) const {
    switch (state) {
        case ShopItemState::Money:
            // The price member is undiscounted, so the discount has to come off here too, or the
            // button would ask for more than the sale spends.
            return CoinManager::Instance()->GetMoney() >= ShopItem::Discounted(price);
        case ShopItemState::Premium:
            return DonateManager::Instance()->GetPremium() >= ShopItem::PremiumCost(selectedLevel);
        case ShopItemState::FreeByAdvert:
            return AdsManager::IsRewardedReady();
        default:
            return false;
    }
}

void SelectUnit::SelectLevel(int level) {
    // ShowPrice reads the price member, so it must be loaded before the drawing.
    price = ShopItem::CurrentPrice(level);
    if (selectedIcon) selectedIcon->sprite = IdleSprite(level);
    ShowPrice(level);
    selectedLevel = level;
    SaveManager::Save(keys::NumberAddUnit, level);
}

void SelectUnit::RefreshSelectedPrice() {
    // Both selling panels share one stored price per level, so this is needed after a sale in
    // either of them.
    price = ShopItem::CurrentPrice(selectedLevel);
    ShowPrice(selectedLevel);
}

// Locked and next rows leave the icon and the text as they were.
void SelectUnit::ShowPrice(int level) {
    ShopItem* row = Row(level);
    PriceView view;
    // Row returns null when there is no shop, so testing the row first makes the dereference of
    // Shop() valid.
    if (!row || !SellingView(*Shop(), row->GetState(), level, price, view)) return;
    if (priceIcon) priceIcon->sprite = view.icon;
    if (priceText) priceText->text = view.text;
}

// The per-frame gate lags a frame behind, so the spend itself refuses a short balance. The panel may
// be gone by the time an advert's reward arrives.
void SelectUnit::BuySelected() {
    // Room is checked before the sale, so a full board costs the player nothing.
    if (!ShopItem::BoardHasRoom()) return;
    ShopItem* row = Row(selectedLevel);
    if (!row) return;
    ShopItem::SellUnit(row->GetState(), selectedLevel, price, [self = engine::Ref<SelectUnit>(this)] {
        if (self) self->DeliverSelected();
    });
}

void SelectUnit::DeliverSelected() {
    // After a money sale the raised price is already stored when this runs, so the reload at the
    // end shows the next price.
    GridController::Instance()->PutUnitInFreeSlot(selectedLevel);
    unitBought.Invoke();
    RefreshSelectedPrice();
}

void SelectUnit::TogglePanel() {
    if (listShown) {
        if (panelAnimation) panelAnimation->SetTrigger(HideTrigger);
        if (closeButton) closeButton->GetGameObject().SetActive(false);
        listShown = false;
        return;
    }
    // Prices, the discount and the reached levels may have changed while the list was hidden, so
    // the entries are redrawn before it appears.
    RefreshList();
    if (panelAnimation) panelAnimation->SetTrigger(ShowTrigger);
    if (closeButton) closeButton->GetGameObject().SetActive(true);
    listShown = true;
}

void SelectUnit::RefreshList() {
    if (ShopController* s = Shop()) s->RefreshItems();
    for (size_t i = 0; i < entries.size(); ++i) DrawEntry(static_cast<int>(i));
}

// Shown only for a reached level whose shop row sells.
void SelectUnit::DrawEntry(int level) {
    engine::GameObject* entry = entries[static_cast<size_t>(level)].Get();
    if (!entry) return;
    ShopItem* row = Row(level);
    PriceView view;
    // The tests run from left to right, so view is filled only for a reached level with a row. The
    // entry's own price is read from the store, as the price member belongs to the selected level.
    const bool shown = SaveManager::HasKey(keys::OpenPanzer + std::to_string(level)) && row &&
                       SellingView(*Shop(), row->GetState(), level, ShopItem::CurrentPrice(level), view);
    entry->SetActive(shown);
    if (!shown) return;
    if (auto* currency = ChildComponent<engine::Image>(*entry, EntryCurrencyName))
        currency->sprite = view.icon;
    if (auto* cost = ChildComponent<engine::Text>(*entry, EntryCostName)) cost->text = view.text;
}

void SelectUnit::HighlightChoice(int level) {
    // The loop covers the whole list, so the old mark goes out as the new one comes on; a level
    // beyond the list clears the marks.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i])
            if (engine::GameObject* mark = entries[i]->Find(EntryHighlightName))
                mark->SetActive(static_cast<int>(i) == level);
}

void SelectUnit::ChooseLevel(int level) {
    SelectLevel(level);
    HighlightChoice(level);
    // This relies on the list being open: the toggle then closes it, but would open a closed one.
    TogglePanel();
}

// The shop screen is usually closed, and the single-instance accessor sees only active objects.
ShopController* SelectUnit::Shop() {
    if (!shop) shop = engine::Engine::Current().FindObjectOfType<ShopController>(true);
    if (!shop) shop = ShopController::Instance();
    return shop.Get();
}

ShopItem* SelectUnit::Row(int level) {
    ShopController* s = Shop();
    if (!s || level < 0 || static_cast<size_t>(level) >= s->items.size()) return nullptr;
    return s->items[static_cast<size_t>(level)].Get();
}

}  // namespace game
