/*
 * Keeps the queue of boxes waiting for a slot, drops them into free slots, opens them after a
 * delay and opens rows as the player advances. Boxes enter through EnqueueBoxes, which the spawn
 * timer uses too, or from the stored text, and PlaceQueuedBoxes moves them out, oldest first. Each
 * merge runs RefreshOpenLayers, which sets the rows that are due and then tries the queue again.
 * The queue is saved when boxes join it and when some leave it for slots.
 */
#include "board/GridController.h"

#include <algorithm>
#include <sstream>

#include "board/ItemController.h"
#include "board/ItemDragHandler.h"
#include "board/ItemDropHandler.h"
#include "board/LayerController.h"
#include "core/Instruments.h"
#include "core/LevelManager.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "track/PanzerSkins.h"

namespace game {
namespace {
// Stored queue: "spec:icon" per box, oldest first, separated by ';'; icon 0 free, 1 shop, 2 reward.
constexpr char ElementSeparator = ';';
constexpr char FieldSeparator = ':';
constexpr int FreeIcon = 0;

float DeltaTime() {
    return engine::Engine::Current().GetTime().deltaTime;
}

// A slot that takes no drop, such as the target of a running merge, is no target either.
bool CouldMergeWith(const ItemController& slot, int level) {
    const ItemDropHandler* drop = slot.DropHandler();
    return slot.level == level && slot.ColliderEnabled() && !slot.onTrack && drop && drop->IsEnabled();
}
}  // namespace

void GridController::Awake() {
    // Comes before Start, which already places boxes from the queue. The three box sprites must be
    // set by now, as the restored boxes take them.
    RestoreQueue();
}

void GridController::Start() {
    // Has to precede the timer routine, which begins by copying the interval into its countdown.
    if (LevelManager::Instance()->level == 1) boxSpawnInterval = FirstLevelInterval;
    StartRoutine(BoxSpawnTimerRoutine());
    RefreshOpenLayers();
    merged.AddListener(*this, [this] { RefreshOpenLayers(); });
}

void GridController::AddSlot(ItemController& slot) {
    slots.emplace_back(&slot);
}

void GridController::RemoveSlot(ItemController& slot) {
    // Refs whose slot no longer exists are swept out along with the slot asked for.
    std::erase_if(slots, [&slot](const engine::Ref<ItemController>& s) { return !s || s.Get() == &slot; });
}

void GridController::EnqueueBoxes(std::shared_ptr<const BoxQueueElement> box, int count) {
    // Zero and negative counts also give one box; cast to size_t, a negative count would become a
    // huge one.
    if (count < 2) count = 1;
    boxQueue.insert(boxQueue.end(), static_cast<size_t>(count), box);
    // PlaceQueuedBoxes saves only when it has placed something, so without this save, boxes queued
    // on a full board would be missing from the stored queue.
    SaveQueue();
    PlaceQueuedBoxes();
}

void GridController::PlaceQueuedBoxes() {
    size_t placed = 0;
    for (const auto& element : boxQueue) {
        // IsFree must turn false once a slot holds a box, or the next box would land in the same
        // slot.
        ItemController* slot = FirstFreeSlot();
        if (!slot) break;
        const auto index = std::find(slots.begin(), slots.end(), slot) - slots.begin();
        PlaceBoxInSlot(*element, static_cast<size_t>(index));
        ++placed;
    }
    if (placed == 0) return;
    // Erased after the loop, because erasing inside it would invalidate the iterator in use. With
    // five boxes waiting and two free slots, the two oldest go and three stay.
    boxQueue.erase(boxQueue.begin(), boxQueue.begin() + static_cast<std::ptrdiff_t>(placed));
    SaveQueue();
}

ItemController* GridController::FirstFreeSlot() const {
    for (const auto& s : slots)
        if (s && s->IsFree()) return s.Get();
    return nullptr;
}

void GridController::PlaceBoxInSlot(const BoxQueueElement& element, size_t index) {
    ItemController& slot = *slots[index];
    slot.GetTransform().SetLocalScale(1);
    slot.spriteRenderer->sprite = element.boxIcon;
    slot.boxContentLevel = element.spec;
    slot.SetHandlersEnabled(false);
    StartRoutine(BoxDropRoutine(&slot));
    slot.isBox = true;
    slot.SaveSlot();
    // The delayed call may outlive this grid, so it holds a Ref it can test instead of a bare
    // this.
    engine::Ref<GridController> self(this);
    Instruments::CallAfter(
        [self, index] {
            if (self && index < self->slots.size() && self->slots[index])
                self->slots[index]->OpenBoxIfClosed();
        },
        BoxOpenDelay);
    unitAppeared.Invoke(element.spec);
}

engine::Routine GridController::BoxSpawnTimerRoutine() {
    float timeLeft = boxSpawnInterval;
    for (;;) {
        // Set at the end of a countdown and acted on a frame later; a changed boxSpawnInterval
        // takes hold here.
        if (restartSpawnTimer) {
            timeLeft = boxSpawnInterval;
            restartSpawnTimer = false;
        }
        timeLeft -= DeltaTime();
        if (timeLeft <= 0) {
            timeLeft = 0;
            // While a box still waits for a slot no free one is added, so they don't pile up on a
            // full board. The countdown starts over either way.
            if (boxQueue.empty()) {
                // The cast drops the fraction: with a share of 0.5, a highest level of 7 would
                // give a box of level 3.
                const int spec = static_cast<int>(static_cast<float>(GetMaxUnitLevel()) * FreeBoxShare);
                EnqueueBoxes(std::make_shared<BoxQueueElement>(spec, freeBoxSprite), 1);
            }
            restartSpawnTimer = true;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine GridController::BoxDropRoutine(engine::Ref<ItemController> slot) {
    slot->spriteRenderer->sortingOrder = LandingOrder;
    engine::Transform& t = slot->GetTransform();
    const engine::Vec3 rest = t.LocalPosition();
    t.SetLocalPosition(rest + engine::Vec3{0, DropHeight, 0});
    const engine::Vec3 targets[] = {rest, rest + engine::Vec3{0, BounceHeight, 0}, rest};
    const float speeds[] = {DropSpeed, BounceSpeed, BounceSpeed};
    for (size_t leg = 0; leg < std::size(targets); ++leg) {
        // The exact comparison relies on MoveTowards ending on the target itself instead of
        // stepping past it.
        while (t.LocalPosition() != targets[leg]) {
            t.SetLocalPosition(
                engine::Vec3::MoveTowards(t.LocalPosition(), targets[leg], speeds[leg] * DeltaTime()));
            co_await engine::NextFrame{};
            // The slot may be destroyed during the wait, and t belongs to it, so this test must
            // come before t is used again.
            if (!slot) co_return;
        }
    }
    slot->spriteRenderer->sortingOrder = RestingOrder;
}

int GridController::GetMaxUnitLevel() const {
    // An empty board gives 0, just like one whose best unit is level 0. The content of closed
    // boxes, kept in boxContentLevel, isn't looked at.
    int m = 0;
    for (const auto& s : slots)
        if (s && s->level != ItemController::NoUnit) m = std::max(m, s->level);
    return m;
}

bool GridController::HasFreeSlot() const {
    return FirstFreeSlot() != nullptr;
}

void GridController::PutUnitInFreeSlot(int level) {
    ItemController* slot = FirstFreeSlot();
    // The unit is dropped silently when the board is full, so a caller that must not lose it asks
    // HasFreeSlot first.
    if (!slot) return;
    unitAppeared.Invoke(level);
    slot->SetLevelAnimated(level, false, false);
}

void GridController::ShowMergeTargets(int level) {
    // Levels count from 0, so with ten of them level 9 is the last and has nothing to merge into.
    if (level + 1 == PanzerSkins::Instance()->LevelCount()) return;
    for (const auto& s : slots)
        if (s && CouldMergeWith(*s, level) && s->GetSelectedMarker()) s->GetSelectedMarker()->SetActive(true);
}

void GridController::HideMergeTargets() {
    for (const auto& s : slots)
        if (s && s->GetSelectedMarker()) s->GetSelectedMarker()->SetActive(false);
}

void GridController::RefreshOpenLayers() {
    const size_t n = OpeningsDue(LevelManager::Instance()->level, GetMaxUnitLevel(), layerOpenings.size());
    // Goes through all due openings each time, not just new ones, so SetState is called again with
    // states already set. If a row is listed twice, the later entry wins.
    for (size_t k = 0; k < n; ++k) {
        const openPerLevel entry = layerOpenings[k];
        if (entry.layer >= 0 && static_cast<size_t>(entry.layer) < layers.size() && layers[entry.layer])
            layers[entry.layer]->SetState(entry.state);
    }
    PlaceQueuedBoxes();
}

size_t GridController::OpeningsDue(int playerLevel, int maxUnitLevel, size_t openingCount) {
    // Player level 3 with a best unit of level 5 gives 3 + 2 - 1 = 4 openings; level 1 with units
    // below level 2 gives none.
    const int n = playerLevel + maxUnitLevel / 2 - 1;
    return std::min(static_cast<size_t>(std::max(0, n)), openingCount);
}

int GridController::IconIndex(const std::shared_ptr<const engine::Sprite>& icon) const {
    // The positions are the stored icon numbers and must match the array in RestoreQueue. Sprites
    // are compared by pointer, so an equal picture loaded separately would be stored as a free
    // box.
    const std::shared_ptr<const engine::Sprite> icons[] = {freeBoxSprite, shopBoxSprite, rewardBoxSprite};
    for (int i = 0; i < static_cast<int>(std::size(icons)); ++i)
        if (icons[i] == icon) return i;
    return FreeIcon;
}

void GridController::SaveQueue() const {
    // Two shop boxes of level 3 and a free one of level 1 become "3:1;3:1;1:0;".
    std::ostringstream text;
    for (const auto& element : boxQueue)
        text << element->spec << FieldSeparator << IconIndex(element->boxIcon) << ElementSeparator;
    SaveManager::Save(keys::BoxQueue, text.str());
}

void GridController::RestoreQueue() {
    const std::shared_ptr<const engine::Sprite> icons[] = {freeBoxSprite, shopBoxSprite, rewardBoxSprite};
    std::istringstream text(SaveManager::GetString(keys::BoxQueue, ""));
    std::string item;
    std::shared_ptr<const BoxQueueElement> previous;
    while (std::getline(text, item, ElementSeparator)) {
        int spec = 0;
        int icon = FreeIcon;
        char separator = 0;
        std::istringstream fields(item);
        if (!(fields >> spec >> separator >> icon) || separator != FieldSeparator) {
            engine::Log::Warning("Stored box queue entry '" + item + "' is not a box; skipped");
            continue;
        }
        if (!PanzerSkins::Instance()->IsLevel(spec)) {
            engine::Log::Warning("Stored queued box holds level " + std::to_string(spec) +
                                 "; it holds level 0");
            // The box is kept with the lowest level instead of being skipped, so the player
            // doesn't lose it.
            spec = 0;
        }
        if (icon < 0 || icon >= static_cast<int>(std::size(icons))) icon = FreeIcon;
        // Copies of one grant share their element, as they did when queued.
        if (!previous || previous->spec != spec || previous->boxIcon != icons[icon])
            previous = std::make_shared<BoxQueueElement>(spec, icons[icon]);
        boxQueue.push_back(previous);
    }
}

}  // namespace game
