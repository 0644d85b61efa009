#pragma once

namespace game {

// What a daily mission's claim pays.
enum class MissionRewardKind : int {
    // One hour of the board's income, priced when shown and again when claimed.
    Coins = 0,
    Premium = 1,
};

}  // namespace game
