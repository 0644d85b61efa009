/*
 * Decides how each shop row sells and whether its button can be used, and switches between the two
 * tabs. RefreshItems is the core: it finds the highest reached level, resets the rows to Money,
 * overwrites some of them with other states, then compares prices with the balances. The order
 * matters, as the later steps build on highestOpenedLevel and on the states set before them. A
 * change of the money or premium balance runs the whole chain again, while a level-up updates the
 * tab lock alone.
 */
#include "shop/ShopController.h"

#include <algorithm>
#include <string>

#include "core/ButtonTint.h"
#include "core/ColorsKit.h"
#include "core/FloatText.h"
#include "core/LevelManager.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "services/AdsManager.h"
#include "services/Notifications.h"
#include "shop/DonateManager.h"
#include "track/CoinManager.h"

namespace game {
namespace {

// From this highest level on, one row in ten is locked on top of the first.
constexpr int LevelsPerExtraLock = 10;
// From this highest level the advert row moves one row down, leaving a money row above the premium
// rows; from AdvertRowFrom there is an advert row at all.
constexpr int AdvertRowShiftFrom = 12;
constexpr int AdvertRowFrom = 8;
constexpr float PercentPerUnit = 100;

// Highest levels 1 to 9 give one locked row, 10 to 19 give two, and 25 gives three.
int LockedRowCount(int highest) {
    return highest <= 0 ? 0 : highest / LevelsPerExtraLock + 1;
}

// At highest level 2, row 2 is locked, row 1 is premium and row 0 still sells for money; at 3,
// rows 2 and 1 are premium.
int PremiumRowCount(int highest) {
    if (highest <= 1) return 0;
    return highest == 2 ? 1 : 2;
}

void ShowChild(const engine::Ref<engine::Button>& button, const char* name, bool visible) {
    if (!button) return;
    if (engine::GameObject* child = button->GetGameObject().Find(name)) child->SetActive(visible);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

void ShopController::Start() {
    if (unitsTabButton) unitsTabButton->onClick.AddListener(*this, [this] { OpenUnitsTab(); });
    if (improvementsTabButton)
        improvementsTabButton->onClick.AddListener(*this, [this] { OpenImprovementsTab(); });
    CoinManager::Instance()->GetMoneyChangedEvent().AddListener(*this, [this] { RefreshItems(); });
    DonateManager::Instance()->GetPremiumChangedEvent().AddListener(*this, [this] { RefreshItems(); });
    LevelManager::Instance()->GetLevelUpEvent().AddListener(*this, [this] { RefreshImprovementsTabLock(); });
}

void ShopController::OnScreenEnabled() {
    RefreshItems();
    OpenUnitsTab();
    RefreshImprovementsTabLock();
}

void ShopController::RefreshItems() {
    RaiseHighestOpenedLevel();
    ShowRows();
    MarkSpecialRows();
    RefreshBuyButtons();
}

// Never lowered: a level once reached stays reached.
void ShopController::RaiseHighestOpenedLevel() {
    // Keys are tried upwards, so the last one found wins: keys for 1 and 4 give 4, despite the
    // gap. With none found the field keeps its value.
    for (int i = 1; i < static_cast<int>(items.size()); ++i)
        if (SaveManager::HasKey(keys::OpenPanzer + std::to_string(i))) highestOpenedLevel = i;
}

void ShopController::ShowRows() {
    const float discount = ShopItem::StoredDiscount();
    const std::string badge = FloatText(discount * PercentPerUnit) + "%";
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        ShopItem* item = items[i].Get();
        if (!item) continue;
        engine::GameObject& row = item->GetGameObject();
        // One row past the highest level is visible too; MarkSpecialRows turns it into the Next
        // row.
        row.SetActive(i <= highestOpenedLevel + 1);
        // SetState uses the level for the sprite, the bars and the price, so the level goes in
        // first. The price lookup uses at(), so there must be no more rows than levels in the unit
        // table.
        item->SetLevel(i);
        // This clears the special states of the previous refresh. It also reloads the stored
        // price, which a row reads only when it is drawn as Money.
        item->SetState(ShopItemState::Money);
        engine::GameObject* badgeObject = row.Find(ShopItem::DiscountBadgeName);
        if (!badgeObject) continue;
        badgeObject->SetActive(discount != 0);
        if (engine::GameObject* text = badgeObject->Find(ShopItem::DiscountTextName))
            if (auto* label = text->GetComponent<engine::Text>()) label->text = badge;
    }
}

// Top down from the highest level: locked rows, premium rows, then perhaps one advert row.
void ShopController::MarkSpecialRows() {
    const int h = highestOpenedLevel;
    const int locked = LockedRowCount(h);
    const int premium = PremiumRowCount(h);
    // At h = 8, row 8 is locked, rows 7 and 6 are premium, and firstBelow is 5, the advert row. At
    // h = 12, rows 12 and 11 are locked, rows 10 and 9 are premium, row 8 stays Money and row 7 is
    // the advert row.
    for (int i = 0; i < locked; ++i) SetRowState(h - i, ShopItemState::Locked);
    for (int i = 0; i < premium; ++i) SetRowState(h - locked - i, ShopItemState::Premium);
    const int firstBelow = h - locked - premium;
    if (h >= AdvertRowShiftFrom)
        SetRowState(firstBelow - 1, ShopItemState::FreeByAdvert);
    else if (h >= AdvertRowFrom)
        SetRowState(firstBelow, ShopItemState::FreeByAdvert);
    SetRowState(h + 1, ShopItemState::Next);
}

void ShopController::SetRowState(int row, ShopItemState value) {
    // A computed row may lie outside the list, such as h + 1 once the last unit is reached; it is
    // then ignored.
    if (row < 0 || row >= static_cast<int>(items.size())) return;
    if (ShopItem* item = items[row].Get()) item->SetState(value);
}

void ShopController::RefreshBuyButtons() {
    // The count stops below row h, which is locked once h is at least 1, and so also leaves out
    // the Next row.
    const int rows = std::min(highestOpenedLevel, static_cast<int>(items.size()));
    for (int i = 0; i < rows; ++i)
        if (ShopItem* item = items[i].Get()) RefreshBuyButton(*item);
}

void ShopController::RefreshBuyButton(ShopItem& item) {
    const ColorsKit* colors = ColorsKit::Instance();
    bool usable = false;
    engine::Color usableColor;
    switch (item.GetState()) {
        case ShopItemState::Money:
            usable = CoinManager::Instance()->GetMoney() >= ShopItem::Discounted(item.price);
            usableColor = colors->moneyButtonColor;
            break;
        case ShopItemState::Premium:
            usable = DonateManager::Instance()->GetPremium() >= ShopItem::PremiumCost(item.GetLevel());
            usableColor = colors->premiumButtonColor;
            break;
        case ShopItemState::FreeByAdvert:
            usable = AdsManager::IsRewardedReady();
            usableColor = colors->adButtonColor;
            break;
        case ShopItemState::Locked:
        case ShopItemState::Next:
            // ShopItem::DrawByState has already disabled and tinted these rows, and there is no
            // cost to compare.
            return;
    }
    TintButton(item.buyButton.Get(), usable, usableColor, colors->disabledButtonColor);
}

void ShopController::OpenUnitsTab() {
    SetActive(unitsPanel, true);
    SetActive(improvementsPanel, false);
}

void ShopController::OpenImprovementsTab() {
    // The level is checked at the click, and a refusal leaves the panels as they are.
    // OpenLevelSuffix is fixed text, so it must be changed together with
    // ImprovementsLockedUpToLevel.
    if (!ImprovementsOpen()) {
        Notifications::Instance()->ShowMessage(LocalizationBase::GetText(texts::WillOpenAtLevel) +
                                               OpenLevelSuffix);
        return;
    }
    SetActive(unitsPanel, false);
    SetActive(improvementsPanel, true);
}

void ShopController::RefreshImprovementsTabLock() {
    const bool open = ImprovementsOpen();
    const ColorsKit* colors = ColorsKit::Instance();
    TintButton(improvementsTabButton.Get(), open ? colors->tabOpenColor : colors->lockedButtonColor);
    // The text and the lock take opposite values, so one replaces the other on the tab.
    ShowChild(improvementsTabButton, TabTextName, open);
    ShowChild(improvementsTabButton, TabLockName, !open);
}

bool ShopController::ImprovementsOpen() {
    // The comparison is strict: with the limit at 3, level 3 is still locked and level 4 opens the
    // tab.
    return LevelManager::Instance()->level > ImprovementsLockedUpToLevel;
}

}  // namespace game
