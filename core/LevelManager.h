#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The player's level and the points collected toward the next one; merges feed it, and each
// level-up opens the new-level window, more board rows and more track places.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr int FirstLevel = 1;
    static constexpr int BasePointsPerStep = 5;

    int level = FirstLevel;
    int points = 0;
    int pointsPerLevel = 0;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> levelText;
    // Optional: "points/needed" beside the bar.
    engine::Ref<engine::Text> pointsText;
    engine::Event<> levelUp;

    // 5L + (L - 1)L(L + 1)/3: the sum over i < L of i² + i + 5. Worked out in 64 bits, and held at the
    // int limit past MaxLevel.
    static constexpr int ComputePointsPerLevel(int forLevel) {
        if (forLevel <= 0) return 0;
        const std::int64_t l = forLevel;
        const std::int64_t points = BasePointsPerStep * l + (l - 1) * l * (l + 1) / 3;
        return static_cast<int>(std::min<std::int64_t>(points, std::numeric_limits<int>::max()));
    }
    // The last level whose points per level an int holds; a stored level past it is no level.
    static constexpr int MaxLevel = 1860;

    // A merge into unit level k adds k + 1 points; at most one level-up per call, surplus dropped.
    void AddPoints(int unitLevel);
    engine::Event<>& GetLevelUpEvent() { return levelUp; }

    int AwakeOrder() const override { return engine::awake_order::PlayerLevel; }
    void Awake() override;

private:
    void LevelUp();
    void ShowProgress();
};

static_assert(LevelManager::ComputePointsPerLevel(LevelManager::MaxLevel) < std::numeric_limits<int>::max() &&
              LevelManager::ComputePointsPerLevel(LevelManager::MaxLevel + 1) ==
                  std::numeric_limits<int>::max());

}  // namespace game
