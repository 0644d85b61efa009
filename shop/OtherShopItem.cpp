/*
 * Sells two upgrade ladders, income and discount, through one shared purchase step and one shared
 * display step. Each ladder has a counter of bought steps, loaded in Awake before Start draws the
 * views. A purchase takes the money, saves the step's fraction and the new counter, and then
 * refreshes whatever depends on it: the endless coin boost for income, the shop's items and the
 * selected price for the discount. Each money change also redraws both ladders.
 */
#include "shop/OtherShopItem.h"

#include "boosters/BoosterController.h"
#include "core/ColorsKit.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "core/TextKeys.h"
#include "engine/ui/Image.h"
#include "shop/SelectUnit.h"
#include "shop/ShopController.h"
#include "track/CoinManager.h"

namespace game {
namespace {

constexpr float PercentPerUnit = 100;

std::string Describe(const std::string& textKey, int percent) {
    std::string text = LocalizationBase::GetText(textKey);
    const std::string placeholder = OtherShopItem::ValuePlaceholder;
    const std::string value = std::to_string(percent) + "%";
    // The search resumes after the inserted text, so what was just written is not scanned again.
    // With 25 percent, "+value" becomes "+25%".
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

void OtherShopItem::Awake() {
    // A count past the ladder's end (the designer shortened it) stands for a complete ladder.
    constexpr auto Nearest = SaveManager::OutOfRange::Nearest;
    // The upper limit is the ladder's size, not its last index, because a counter equal to the
    // size means that everything is bought.
    incomeLevel =
        SaveManager::GetIntInRange(keys::LevelIncrease, 0, 0, static_cast<int>(incomeLevels.size()), Nearest);
    discountLevel =
        SaveManager::GetIntInRange(keys::LevelOff, 0, 0, static_cast<int>(discountLevels.size()), Nearest);
}

void OtherShopItem::Start() {
    if (incomeView.button) incomeView.button->onClick.AddListener(*this, [this] { BuyIncomeImprovement(); });
    if (discountView.button)
        discountView.button->onClick.AddListener(*this, [this] { BuyDiscountImprovement(); });
    RefreshViews();
    CoinManager::Instance()->GetMoneyChangedEvent().AddListener(*this, [this] { RefreshViews(); });
}

void OtherShopItem::RefreshViews() {
    ShowImprovement(incomeView, incomeLevels, incomeLevel, texts::IncreaseTankRevenuesByValue);
    ShowImprovement(discountView, discountLevels, discountLevel, texts::AllTanksValueOff);
}

// A complete ladder keeps the last price it showed and hides its button.
void OtherShopItem::ShowImprovement(const ImprovementView& view, const std::vector<Improvement>& steps,
                                    int bought, const std::string& textKey) {
    // An empty ladder has neither a next nor a last step, so its controls stay as they are.
    if (steps.empty()) return;
    if (bought >= static_cast<int>(steps.size())) {
        if (view.description) view.description->text = Describe(textKey, steps.back().value);
        if (view.button) view.button->GetGameObject().SetActive(false);
        return;
    }
    // The count of bought steps is also the index of the next one: with 2 bought, steps[2], the
    // third step, is on offer.
    const Improvement& step = steps[bought];
    if (view.cost) view.cost->text = step.price.ToString();
    if (view.description) view.description->text = Describe(textKey, step.value);
    if (!view.button) return;
    if (auto* image = view.button->GetComponent<engine::Image>()) {
        const ColorsKit* colors = ColorsKit::Instance();
        // Money equal to the price is enough for the active colour.
        image->color = CoinManager::Instance()->GetMoney() < step.price ? colors->disabledButtonColor
                                                                        : colors->moneyButtonColor;
    }
}

bool OtherShopItem::BuyStep(const std::vector<Improvement>& steps, int& bought, const char* fractionKey,
                            const char* counterKey) {
    if (bought < 0 || bought >= static_cast<int>(steps.size())) return false;
    const Improvement& step = steps[bought];
    // Nothing is stored until the payment succeeds.
    if (!CoinManager::Instance()->SpendMoney(step.price)) return false;
    // A step's value is the total, not an addition, so it overwrites the earlier fraction: 25 is
    // stored as 0.25.
    SaveManager::Save<float>(fractionKey, static_cast<float>(step.value) / PercentPerUnit);
    ++bought;
    SaveManager::Save<int>(counterKey, bought);
    return true;
}

void OtherShopItem::BuyIncomeImprovement() {
    if (!BuyStep(incomeLevels, incomeLevel, keys::CoinBoosterEndlessScale, keys::LevelIncrease)) return;
    BoosterController::Instance()->RefreshEndlessCoinBoost();
    // The counter moves only after the payment, so a redraw during the payment would still show
    // the old step; this one shows the next.
    RefreshViews();
}

void OtherShopItem::BuyDiscountImprovement() {
    if (!BuyStep(discountLevels, discountLevel, keys::Discont, keys::LevelOff)) return;
    RefreshViews();
    ShopController::Instance()->RefreshItems();
    SelectUnit::Instance()->RefreshSelectedPrice();
}

}  // namespace game
