#pragma once
#include <string>
#include <vector>

#include "buildings/AchievementsReward.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// One achievement row: counts, over the whole game, the units of one level that come onto the
// board, and pays its tiers one after another; counts past a tier's target carry into the next.
class AchievementsMission : public engine::Component {
public:
    static inline const char* const DescriptionKey = "AchievementsMission";
    static inline const char* const TargetWord = "targetCount";
    static inline const char* const LevelWord = "lvl";
    static inline const char* const LevelPrefix = "Lv. ";
    // A child of the progress group's parent.
    static inline const char* const CompleteName = "TextComplete";

    int achievementId = 0;
    int unitLevel = 0;
    int rewardIndex = 0;
    int totalCount = 0;
    std::vector<AchievementsReward> rewards;
    engine::Ref<engine::Text> descriptionText;
    // Its parent object is the progress group.
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> rewardText;
    // Optional: the reward's icon and text, hidden once every tier is claimed so that no stale amount
    // stays on the row.
    engine::Ref<engine::GameObject> rewardGroup;

    void OnUnitAppeared(int level);
    void Refresh();
    void ClaimReward();
    // Units counted towards the current tier.
    int GetTierProgress() const;
    bool AllClaimed() const { return rewardIndex >= static_cast<int>(rewards.size()); }

    // The description template filled with a tier target and a 0-based unit level.
    static std::string Describe(const std::string& pattern, int target, int level);

    void Awake() override;
    void Start() override;

private:
    std::string Key(const char* suffix) const;
    const AchievementsReward& ShownTier() const;
    void ShowGroups(bool progressOn, bool completeOn);
};

}  // namespace game
