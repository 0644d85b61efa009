#pragma once
#include <array>
#include <cstddef>

namespace game {

// What one sector of the wheel grants.
enum class WheelPrizeKind { Boxes, Money, Premium, IncomeBoost, SpeedBoost };

// One sector's prize: golden boxes, hours of board income, premium, or seconds of a boost.
struct WheelPrize {
    WheelPrizeKind kind = WheelPrizeKind::Boxes;
    int amount = 0;
};

inline constexpr size_t WheelSectorCount = 8;
// One grade's prizes by sector, counter-clockwise from the pointer.
using WheelPrizeTable = std::array<WheelPrize, WheelSectorCount>;

}  // namespace game
