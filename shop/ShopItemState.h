#pragma once

namespace game {

// How a shop row sells its unit; stored as an int, so the values are fixed.
enum class ShopItemState {
    Money = 0,
    FreeByAdvert = 1,
    Premium = 2,
    Locked = 3,
    Next = 4,
};

}  // namespace game
