/*
 * Fills the new-level window, asks SecondaryWindows to open it and then grants the rewards. The
 * window may wait behind another one, but the grants do not wait for it or for its closing. Show
 * works out the money and reads the best unit level once, before anything is granted, so the
 * window and the grants use the same figures.
 */
#include "shop/ScreenNewLevel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/GridController.h"
#include "shell/SecondaryWindows.h"
#include "shop/DonateManager.h"
#include "track/CoinManager.h"
#include "track/PanzerSkins.h"

namespace game {
namespace {
void SetText(engine::GameObject* parent, const std::string& path, const std::string& value) {
    // A missing parent, child or text component just leaves the text unset.
    engine::GameObject* child = parent ? parent->Find(path) : nullptr;
    if (auto* text = child ? child->GetComponent<engine::Text>() : nullptr) text->text = value;
}

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}
}  // namespace

void ScreenNewLevel::Start() {
    if (closeButton)
        closeButton->onClick.AddListener(*this, [] { SecondaryWindows::Instance()->CloseWindow(); });
}

ScreenNewLevel::Progress ScreenNewLevel::ProgressTowardsPremium(int level, int premiumStep) {
    // The step must not be 0, as it divides here and in Show. With a step of 2, level 3 gives 1.5,
    // rounded up to 2, so the bar runs from 2 to 4 and is half full. Level 4 still belongs to that
    // stretch and fills it completely.
    const float quotient = static_cast<float>(level) / static_cast<float>(premiumStep);
    const int to = premiumStep * static_cast<int>(std::ceil(quotient));
    // The first stretch would begin at 0, but levels start at 1: with a step of 2, level 1 gives a
    // bar from 1 to 2 that is empty.
    const int from = std::max(to - premiumStep, 1);
    // A step of 1 at level 1 leaves no way to go: the bar is simply full.
    const float fill = to > from ? static_cast<float>(level - from) / static_cast<float>(to - from) : 1.0f;
    return {from, to, fill};
}

void ScreenNewLevel::Show(int level) {
    SetText(levelText, level);
    const bool premium = level % premiumStep == 0;
    if (premiumReward) premiumReward->SetActive(premium);
    // An income of 10 per second makes 10 * 60 * 30 = 18000.
    const Number money =
        CoinManager::Instance()->GetBoardIncomePerSecond() * SecondsPerMinute * IncomeMinutes;
    GridController* grid = GridController::Instance();
    const int highest = grid->GetMaxUnitLevel();
    SetText(moneyReward.Get(), TextChildName, money.ToString());
    ShowUnitReward(highest);
    SetText(premiumReward.Get(), TextChildName, std::to_string(PremiumReward));
    ShowProgress(level);
    if (window) SecondaryWindows::Instance()->OpenWindow(window.Get(), true);

    CoinManager::Instance()->AddMoney(money, true);
    // Only a merge raises the player, so the board holds at least a level-1 unit; an empty board in
    // a bare scene still gets a valid box.
    grid->EnqueueBoxes(std::make_shared<BoxQueueElement>(std::max(0, highest - 1), grid->rewardBoxSprite), 1);
    if (premium) DonateManager::Instance()->AddPremium(PremiumReward, true);
}

void ScreenNewLevel::ShowUnitReward(int highestLevel) {
    SetText(unitReward.Get(), std::string(BackgroundSpecChildName) + "/" + TextChildName,
            std::to_string(highestLevel));
    engine::GameObject* icon = unitReward ? unitReward->Find(IconChildName) : nullptr;
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    PanzerSkins* skins = PanzerSkins::Instance();
    // The shown level counts from 1 and the skins from 0; a level without a skin keeps the icon's
    // present sprite.
    if (image && skins->IsLevel(highestLevel - 1))
        image->sprite = skins->specifications[highestLevel - 1].spriteIdle1;
}

void ScreenNewLevel::ShowProgress(int level) {
    const Progress progress = ProgressTowardsPremium(level, premiumStep);
    SetText(progressFromText, progress.from);
    SetText(progressToText, progress.to);
    if (progressBar) progressBar->SetFillAmount(progress.fill);
}

}  // namespace game
