#pragma once
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace game {

class ItemController;

// Takes a unit released over it: a slot merges, refuses at the garage's limit, moves or swaps; the
// bin deletes; the track zone takes the unit onto the track.
class ItemDropHandler : public engine::Component, public engine::IDropHandler {
public:
    static constexpr int GarageLimitStep = 4;
    static constexpr int GarageLimitBase = 3;
    static constexpr float MoveSpeed = 50;
    static constexpr float SwapSpeed = 30;
    static constexpr float BinScale = 0.1f;
    static constexpr float BinShrinkSpeed = 10;
    static constexpr float SpreadDistance = 1;
    static constexpr float MergeRate = 8;
    static constexpr float SpreadDoneSqr = 0.01f;
    static constexpr int LuckyChances = 100;
    static constexpr int LuckyBelowOrAt = 6;
    static constexpr float LuckyShare = 0.7f;
    static constexpr float TrackOffsetRange = 0.5f;
    static constexpr float TrackEntryScale = 0.7f;
    static constexpr float TrackDriveScale = 0.5f;
    static inline const char* const GarageLimitTextKey = "Need to improve the garage!";

    bool dropsToTrack = false;
    bool isBin = false;
    engine::Prefab trackUnitTemplate;
    // Where a copy of the template stands when it is made: the track's start.
    engine::Vec3 trackUnitStart;

    void OnDrop(engine::PointerEventData& e) override;

    // Puts the slot's unit onto the track: a copy of the template drives in its place while the
    // slot keeps only a shadow. A random offset spreads units restored at once along the start.
    void SendToTrack(engine::GameObject& slotObject, bool randomOffset);
    engine::Routine ScaleTrackUnit(engine::GameObject& unit, float targetScale);
    engine::Routine MergeRoutine(engine::GameObject& carried);
    engine::Routine BinDeleteRoutine(engine::GameObject& carried);

    // Units of levels below this merge at the given garage level.
    static int MergeLimit(int garageLevel) { return GarageLimitStep * garageLevel + GarageLimitBase; }
    // The level inside a lucky box, from the board's highest level after the merge.
    static int LuckyBoxLevel(int maxUnitLevel) {
        return std::max(0, static_cast<int>(static_cast<float>(maxUnitLevel) * LuckyShare));
    }

private:
    void DropOnTrack(ItemController& carried);
    void DropOnSlot(ItemController& carried, ItemController& target);
    void Move(ItemController& carried, ItemController& target);
    void Swap(ItemController& carried, ItemController& target);
    void FinishMerge(ItemController& carried, ItemController& target);
    void QueueLuckyBox();
};

}  // namespace game
