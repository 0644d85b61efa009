#pragma once
#include <vector>

#include "core/Number.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"

namespace game {

// The track's places and the units on it. The board reaches it already; the place markers, the
// texts and the driving come with the track.
class StartController : public Singleton<StartController> {
public:
    static constexpr int MaxPlaces = 10;
    static constexpr int BasePlaces = 2;
    static constexpr int LevelsPerPlace = 3;

    int placeCount = 0;
    std::vector<engine::Ref<engine::GameObject>> trackUnits;
    Number totalIncome;

    // placeCount from the player's level and the board's highest unit.
    void RecountPlaces();
    int GetUnitsOnTrack() const { return static_cast<int>(trackUnits.size()); }
    void OnUnitEntersTrack(const Number& incomePerSecond) { totalIncome += incomePerSecond; }
    void OnUnitLeavesTrack(const Number& incomePerSecond) { totalIncome -= incomePerSecond; }
    void RemoveTrackUnit(const engine::GameObject* unit);

    void Start() override { RecountPlaces(); }
};

}  // namespace game
