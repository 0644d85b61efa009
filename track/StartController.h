#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Number.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"

namespace game {

// The track's places and the units on it. Every child of its object is a place marker; as many as
// the player may drive at once stand in a column, taken ones showing the busy sprite. Two texts
// show the occupancy and the track's income per second after the boosters.
class StartController : public Singleton<StartController> {
public:
    static constexpr int MaxPlaces = 10;
    static constexpr int BasePlaces = 2;
    static constexpr int LevelsPerPlace = 3;
    static inline const char* const IncomeSuffix = "/sec";

    engine::Ref<engine::TextMesh> occupancyText;
    std::vector<engine::Ref<engine::GameObject>> places;
    std::vector<engine::Ref<engine::GameObject>> trackUnits;
    std::shared_ptr<const engine::Sprite> busyPlaceSprite;
    std::shared_ptr<const engine::Sprite> freePlaceSprite;
    int placeCount = 0;
    int unitsOnTrack = 0;
    Number totalIncome{0, 0};
    engine::Ref<engine::TextMesh> incomeText;
    float placeSpacing = 0;
    std::vector<engine::Ref<engine::GameObject>> activePlaces;

    // placeCount from the player's level and the board's highest unit; lays out the markers.
    void RecountPlaces();
    // The track's income per second with the income and speed boosts applied.
    Number GetIncomePerSecond() const;
    void RefreshIncomeText();
    void RefreshOccupancyText();
    int GetUnitsOnTrack() const { return unitsOnTrack; }
    void OnUnitEntersTrack(const Number& incomePerSecond);
    void OnUnitLeavesTrack(const Number& incomePerSecond);
    void RemoveTrackUnit(const engine::GameObject* unit);

    static std::string FormatOccupancy(int units, int places);

    // Before the board wakes: restored slots send their units here and mark places.
    int AwakeOrder() const override { return engine::awake_order::Default - 1; }
    void Awake() override;
    void Start() override;

private:
    void ShowPlace(int index, const std::shared_ptr<const engine::Sprite>& sprite);
    void LayOut();
};

}  // namespace game
