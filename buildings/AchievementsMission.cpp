/*
 * Runs one achievement row from saved progress to payout. Awake restores the reward index and the
 * lifetime count and starts listening for units; each matching unit raises the count, saves it and
 * redraws the row. Progress in a tier is not stored but worked out from those two values, so a
 * claim only has to move the index on. The id, unit level and tiers must be set before Awake,
 * which uses them.
 */
#include "buildings/AchievementsMission.h"

#include "board/GridController.h"
#include "buildings/MissionProgressLabel.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "shop/DonateManager.h"

namespace game {
namespace {
// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

std::string AchievementsMission::Key(const char* suffix) const {
    return std::string(keys::Achievement) + std::to_string(achievementId) + suffix;
}

// The level is shown counting from 1: level 4 reads "Lv. 5".
std::string AchievementsMission::Describe(const std::string& pattern, int target, int level) {
    return ReplaceAll(ReplaceAll(pattern, TargetWord, std::to_string(target)), LevelWord,
                      LevelPrefix + std::to_string(level + 1));
}

// A tier past the last (the designer took tiers away) stands for all claimed; a count below what the
// claimed tiers took reads as exactly that, so that no tier shows negative progress.
void AchievementsMission::Awake() {
    const int tiers = static_cast<int>(rewards.size());
    rewardIndex = SaveManager::GetIntInRange(Key(keys::AchievementCurrentRewardIndex), 0, 0, tiers,
                                             SaveManager::OutOfRange::Nearest);
    totalCount = SaveManager::GetIntInRange(Key(keys::AchievementCurrentCount), 0, 0, SaveManager::MaxCount);
    // Needs the reward index restored above. With tiers of 10 and 20 claimed and a saved count of
    // 25, progress is -5 and the count is raised to 30.
    if (const int progress = GetTierProgress(); progress < 0) {
        SaveManager::ReportUnusable(Key(keys::AchievementCurrentCount), std::to_string(totalCount),
                                    std::to_string(totalCount - progress));
        totalCount -= progress;
    }
    GridController::Instance()->GetUnitAppearedEvent().AddListener(
        *this, [this](int level) { OnUnitAppeared(level); });
}

void AchievementsMission::Start() {
    if (claimButton) claimButton->onClick.AddListener(*this, [this] { ClaimReward(); });
    Refresh();
}

void AchievementsMission::OnUnitAppeared(int level) {
    if (level != unitLevel) return;
    ++totalCount;
    SaveManager::Save(Key(keys::AchievementCurrentCount), totalCount);
    Refresh();
}

// Takes the targets of the claimed tiers off the lifetime count. With tiers of 10 and 20 and a
// count of 14, the first tier shows 14; once it is claimed, the second starts at 4.
int AchievementsMission::GetTierProgress() const {
    int progress = totalCount;
    for (int i = 0; i < rewardIndex && i < static_cast<int>(rewards.size()); ++i)
        progress -= rewards[i].targetCount;
    return progress;
}

// Once all tiers are claimed the last one stands in, so the description still has a target. Needs
// at least one tier, which Refresh makes sure of first.
const AchievementsReward& AchievementsMission::ShownTier() const {
    return AllClaimed() ? rewards.back() : rewards[rewardIndex];
}

void AchievementsMission::Refresh() {
    if (rewards.empty()) return;
    if (descriptionText)
        descriptionText->text =
            Describe(LocalizationBase::GetText(DescriptionKey), ShownTier().targetCount, unitLevel);
    SetObjectActive(rewardGroup.Get(), !AllClaimed());
    if (AllClaimed()) {
        ShowGroups(false, true);
        if (claimButton) claimButton->GetGameObject().SetActive(false);
        return;
    }
    const int progress = GetTierProgress();
    const int target = ShownTier().targetCount;
    ShowGroups(progress < target, progress >= target);
    if (claimButton) claimButton->GetGameObject().SetActive(progress >= target);
    if (progressFill) progressFill->SetFillAmount(static_cast<float>(progress) / static_cast<float>(target));
    if (progressText) progressText->text = MissionProgressLabel(progress, target);
    if (rewardText) rewardText->text = std::to_string(ShownTier().rewardDonate);
}

// The complete label is looked up beside the progress group, through their common parent. Without
// a progress image neither of them is touched.
void AchievementsMission::ShowGroups(bool progressOn, bool completeOn) {
    engine::GameObject* group = progressFill ? progressFill->GetGameObject().Parent() : nullptr;
    if (!group) return;
    group->SetActive(progressOn);
    engine::GameObject* row = group->Parent();
    SetObjectActive(row ? row->Find(CompleteName) : nullptr, completeOn);
}

// Pays one tier per call and expects its target to be reached; Refresh shows the button only then.
// If the carried count also covers the next tier, the button stays for another claim.
void AchievementsMission::ClaimReward() {
    if (AllClaimed()) return;
    DonateManager::Instance()->AddPremium(rewards[rewardIndex].rewardDonate, true);
    // Moved only after the payout, which reads its amount at the old index.
    ++rewardIndex;
    SaveManager::Save(Key(keys::AchievementCurrentRewardIndex), rewardIndex);
    Refresh();
}

}  // namespace game
