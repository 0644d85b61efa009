#pragma once

namespace game {

// One tier of an achievement: units needed in it and the premium currency it pays.
struct AchievementsReward {
    int targetCount = 0;
    int rewardDonate = 0;
};

}  // namespace game
