/*
 * Keeps the track's place markers, occupancy count and income in step. Awake collects the markers,
 * and Start works out how many the player may use and shows the first texts. After that, units
 * entering and leaving adjust the count and the unboosted income together, then redraw both texts.
 * Boosts are applied only when the income is read, so a boost change needs no more than a text
 * refresh.
 */
#include "track/StartController.h"

#include <algorithm>

#include "board/GridController.h"
#include "boosters/BoosterController.h"
#include "core/LevelManager.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void StartController::Awake() {
    // Caches this instance, so the boosters can refresh the income text without creating one.
    Instance();
    places.clear();
    for (const auto& child : GetGameObject().Children()) places.emplace_back(child.get());
}

void StartController::Start() {
    RecountPlaces();
    RefreshIncomeText();
}

// Integer division gives one extra place per three unit levels: player level 1 with a highest unit
// of level 7 gives 1 + 2 + 2 = 5 places, capped at MaxPlaces.
void StartController::RecountPlaces() {
    activePlaces.clear();
    const int n = LevelManager::Instance()->level +
                  GridController::Instance()->GetMaxUnitLevel() / LevelsPerPlace + BasePlaces;
    placeCount = std::min(n, MaxPlaces);
    for (int i = 0; i < placeCount; ++i) {
        // Too few markers: the ones there are stay up, and the column is left as it was.
        if (i == static_cast<int>(places.size())) return;
        if (places[i]) places[i]->SetActive(true);
        activePlaces.push_back(places[i]);
    }
    LayOut();
    RefreshOccupancyText();
}

// With a spacing of 1 and four places, h is 2: the markers stand at -2, -1, 0 and 1, and the text
// at 3. An empty reference is skipped but still takes up its step in the column.
void StartController::LayOut() {
    const float h = placeSpacing * static_cast<float>(activePlaces.size()) * 0.5f;
    for (size_t i = 0; i < activePlaces.size(); ++i)
        if (activePlaces[i])
            activePlaces[i]->GetTransform().SetLocalPosition(
                {0, placeSpacing * static_cast<float>(i) - h, 0});
    if (occupancyText) occupancyText->GetTransform().SetLocalPosition({0, h + placeSpacing, 0});
}

// The two coin multipliers add up, while speed multiplies the sum: an income of 10 with coin
// multipliers 2 and 1 and speed 2 gives 60.
Number StartController::GetIncomePerSecond() const {
    const BoosterController* boosters = BoosterController::Instance();
    const float income = boosters->coinBoost.multiplier + boosters->endlessCoinBoost.multiplier;
    return totalIncome * static_cast<double>(income) * static_cast<double>(boosters->speedBoost.multiplier);
}

void StartController::RefreshIncomeText() {
    if (incomeText) incomeText->text = GetIncomePerSecond().ToString() + IncomeSuffix;
}

void StartController::RefreshOccupancyText() {
    if (occupancyText)
        occupancyText->text = FormatOccupancy(unitsOnTrack, static_cast<int>(activePlaces.size()));
}

std::string StartController::FormatOccupancy(int units, int placesShown) {
    return std::to_string(units) + "/" + std::to_string(placesShown);
}

// The count before the increment is the index of the first free marker: with two units driving,
// the third takes index 2.
void StartController::OnUnitEntersTrack(const Number& incomePerSecond) {
    ShowPlace(unitsOnTrack, busyPlaceSprite);
    totalIncome += incomePerSecond;
    ++unitsOnTrack;
    RefreshIncomeText();
    RefreshOccupancyText();
}

// Mirrors the entry: the count drops first, so it points at the last busy marker. Pass the same
// income as on entry, or totalIncome keeps the difference.
void StartController::OnUnitLeavesTrack(const Number& incomePerSecond) {
    --unitsOnTrack;
    ShowPlace(unitsOnTrack, freePlaceSprite);
    totalIncome -= incomePerSecond;
    RefreshIncomeText();
    RefreshOccupancyText();
}

// Indexes places rather than activePlaces, so a marker can change its sprite before RecountPlaces
// has filled the active list. An index outside the markers is ignored.
void StartController::ShowPlace(int index, const std::shared_ptr<const engine::Sprite>& sprite) {
    if (index < 0 || index >= static_cast<int>(places.size()) || !places[index]) return;
    if (auto* renderer = places[index]->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

// Also sweeps out references whose object is gone. The count and income stay untouched;
// OnUnitLeavesTrack handles those.
void StartController::RemoveTrackUnit(const engine::GameObject* unit) {
    std::erase_if(trackUnits,
                  [unit](const engine::Ref<engine::GameObject>& u) { return !u || u.Get() == unit; });
}

}  // namespace game
