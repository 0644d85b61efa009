#pragma once

namespace game {

// Selects a clip of AudioManager::clips; the values index that list.
enum class SoundId : int {
    Coin = 0,
    Drive = 1,
    Delete = 2,
    Merge = 3,
    OpenBox = 4,
};

}  // namespace game
