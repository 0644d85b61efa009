#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/BoxQueueElement.h"
#include "board/OpenPerLevel.h"
#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace game {

class ItemController;
class LayerController;

using UnitLevelEvent = engine::Event<int>;

// The merge board as a whole: its slots, the queue of boxes waiting for room, the free-box timer,
// the opening of rows and the board's two events.
class GridController : public Singleton<GridController> {
public:
    static constexpr float FirstLevelInterval = 1;
    static constexpr float LaterInterval = 15;
    static constexpr float BoxOpenDelay = 10;
    static constexpr float FreeBoxShare = 0.5f;
    static constexpr float DropHeight = 8;
    static constexpr float DropSpeed = 35;
    static constexpr float BounceHeight = 1;
    static constexpr float BounceSpeed = 17;
    static constexpr int LandingOrder = 5;
    static constexpr int RestingOrder = 3;

    float boxSpawnInterval = LaterInterval;
    std::vector<engine::Ref<LayerController>> layers;
    std::vector<openPerLevel> layerOpenings;
    std::vector<engine::Ref<ItemController>> slots;
    std::shared_ptr<const engine::Sprite> freeBoxSprite;
    std::shared_ptr<const engine::Sprite> shopBoxSprite;
    std::shared_ptr<const engine::Sprite> rewardBoxSprite;
    bool restartSpawnTimer = false;
    std::vector<std::shared_ptr<const BoxQueueElement>> boxQueue;
    UnitLevelEvent unitAppeared;
    engine::Event<> merged;

    void EnqueueBoxes(std::shared_ptr<const BoxQueueElement> box, int count);
    void PlaceQueuedBoxes();
    int GetMaxUnitLevel() const;
    bool HasFreeSlot() const;
    void PutUnitInFreeSlot(int level);
    void ShowMergeTargets(int level);
    void HideMergeTargets();
    void RefreshOpenLayers();
    // How many entries of the opening list apply at this player level and highest unit level.
    static size_t OpeningsDue(int playerLevel, int maxUnitLevel, size_t openingCount);
    UnitLevelEvent& GetUnitAppearedEvent() { return unitAppeared; }
    engine::Event<>& GetMergedEvent() { return merged; }

    // Slots join while enabled, in the order they were enabled.
    void AddSlot(ItemController& slot);
    void RemoveSlot(ItemController& slot);

    // The queue survives a restart: it comes back, oldest first, before the first placement.
    void Awake() override;
    void Start() override;

private:
    engine::Routine BoxSpawnTimerRoutine();
    engine::Routine BoxDropRoutine(engine::Ref<ItemController> slot);
    void PlaceBoxInSlot(const BoxQueueElement& element, size_t index);
    ItemController* FirstFreeSlot() const;
    void SaveQueue() const;
    void RestoreQueue();
    int IconIndex(const std::shared_ptr<const engine::Sprite>& icon) const;
};

}  // namespace game
