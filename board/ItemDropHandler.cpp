/*
 * Decides what a released unit does: a bin shrinks it away, a track zone sends it out driving, and
 * a slot merges, moves or swaps it. Merge and bin routines run on the component that received the
 * drop, while the lock on the carried slot's drag handler keeps the end of the drag and the box
 * placement off it. Content changes are saved through ItemController. When a merge or the bin
 * frees a slot, it is unlocked before queued boxes are placed, so that it can take one.
 */
#include "board/ItemDropHandler.h"

#include <algorithm>

#include "board/GridController.h"
#include "board/ItemController.h"
#include "board/ItemDragHandler.h"
#include "buildings/BuildGarage.h"
#include "core/AudioManager.h"
#include "core/LevelManager.h"
#include "core/LocalizationBase.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "services/Notifications.h"
#include "shop/ScreenNewUnit.h"
#include "track/MovePanzer.h"
#include "track/PanzerSkins.h"
#include "track/StartController.h"

namespace game {
namespace {
float DeltaTime() {
    return engine::Engine::Current().GetTime().deltaTime;
}

int GarageLevel() {
    const BuildGarage* garage = BuildGarage::Instance();
    return garage ? garage->GetLevel() : 0;
}

void ShowGarageLimitToast() {
    Notifications::Instance()->ShowMessage(LocalizationBase::GetText(ItemDropHandler::GarageLimitTextKey));
}
}  // namespace

void ItemDropHandler::OnDrop(engine::PointerEventData& e) {
    ItemController* carried = e.pointerDrag ? e.pointerDrag->GetComponent<ItemController>() : nullptr;
    if (!carried) return;
    if (isBin) {
        StartRoutine(BinDeleteRoutine(carried->GetGameObject()));
    } else if (dropsToTrack) {
        DropOnTrack(*carried);
    } else if (ItemController* target = GetComponent<ItemController>()) {
        DropOnSlot(*carried, *target);
    }
    // Needed here as well, because OnEndDrag returns before its own call when the slot is locked.
    GridController::Instance()->HideMergeTargets();
}

// A full track takes nothing and says nothing: the unit just goes home.
void ItemDropHandler::DropOnTrack(ItemController& carried) {
    const StartController* track = StartController::Instance();
    if (track->GetUnitsOnTrack() < track->placeCount) SendToTrack(carried.GetGameObject(), false);
}

void ItemDropHandler::SendToTrack(engine::GameObject& slotObject, bool randomOffset) {
    ItemController* slot = slotObject.GetComponent<ItemController>();
    if (!slot) return;
    slotObject.GetTransform().SetLocalScale(1);
    engine::GameObject* unit =
        engine::Engine::Current().Instantiate(trackUnitTemplate, "TrackUnit", trackUnitStart);
    // Used for units restored together, which would otherwise sit on top of one another at the
    // start.
    if (randomOffset) {
        engine::Vec3 p = unit->GetTransform().LocalPosition();
        p.y += engine::Random::Range(-TrackOffsetRange, TrackOffsetRange);
        unit->GetTransform().SetLocalPosition(p);
    }
    slot->trackUnit = unit;
    // onTrack comes before SetAlpha, which saves the drive flag only when it is set.
    slot->onTrack = true;
    slot->SetAlpha(0);
    // The carried rise stops too: the hidden slot rests at its size until the unit is recalled.
    if (ItemDragHandler* drag = slot->DragHandler()) {
        drag->StopRoutines();
        // This turns the collider back on, so the invisible slot can still be clicked to recall
        // its unit.
        drag->ResetVisual();
    }
    slot->SetHandlersEnabled(false);
    if (engine::SpriteRenderer* shadow = slot->GetShadowRenderer(); shadow && !shadow->sprite)
        shadow->sprite = slot->spriteRenderer->sprite;
    unit->GetTransform().SetLocalScale(TrackEntryScale);
    if (auto* move = unit->GetComponent<MovePanzer>()) {
        move->speed = slot->speed;
        move->costPerLap = slot->costPerLap;
    }
    StartRoutine(ScaleTrackUnit(*unit, TrackDriveScale));
    if (engine::GameObject* look = unit->ChildCount() > 0 ? unit->GetChild(0) : nullptr)
        if (auto* renderer = look->GetComponent<engine::SpriteRenderer>())
            renderer->sprite = slot->trackSprite;
    StartController* track = StartController::Instance();
    track->trackUnits.emplace_back(unit);
    // RecallFromTrack hands over the income worked out afresh, so the slot's speed and costPerLap
    // must not change while its unit is out.
    track->OnUnitEntersTrack(slot->GetIncomePerSecond());
    AudioManager::Instance()->PlaySound(SoundId::Drive);
    slotObject.GetTransform().SetLocalScale(1);
}

engine::Routine ItemDropHandler::ScaleTrackUnit(engine::GameObject& unitObject, float targetScale) {
    // The unit can be recalled and destroyed while it is still growing, so it is held by a
    // reference that is tested after each wait.
    engine::Ref<engine::GameObject> unit(&unitObject);
    float v = unit->GetTransform().LocalScale().x;
    while (v != targetScale) {
        v = engine::Mathf::MoveTowards(v, targetScale, DeltaTime());
        unit->GetTransform().SetLocalScale(v);
        co_await engine::NextFrame{};
        if (!unit) co_return;
    }
}

void ItemDropHandler::DropOnSlot(ItemController& carried, ItemController& target) {
    const int lastLevel = PanzerSkins::Instance()->LevelCount() - 1;
    // Two units of the last level have nothing to merge into and fall through to Swap.
    if (target.level == carried.level && target.level != lastLevel) {
        // With a merge limit of 5, two units of level 4 merge into level 5, while two of level 5
        // only bring the message.
        if (target.level < MergeLimit(GarageLevel())) {
            GridController::Instance()->restartSpawnTimer = true;
            StartRoutine(MergeRoutine(carried.GetGameObject()));
        } else {
            ShowGarageLimitToast();
        }
        return;
    }
    if (target.level == ItemController::NoUnit)
        Move(carried, target);
    else
        Swap(carried, target);
}

void ItemDropHandler::Move(ItemController& carried, ItemController& target) {
    carried.spriteRenderer->sprite.reset();
    // The empty slot takes over the release point, so the unit seems to glide on from the finger
    // to its new cell.
    target.GetTransform().SetPosition(carried.GetTransform().Position());
    if (ItemDragHandler* drag = target.DragHandler()) StartRoutine(drag->ReturnHome(MoveSpeed, false));
    // carried.level has to be read before ClearUnit resets it to NoUnit.
    target.SetLevelAnimated(carried.level, false, true);
    carried.ClearUnit();
    if (ItemDragHandler* drag = carried.DragHandler()) {
        drag->ResetVisual();
        // An empty slot has nothing to pick up but must still accept drops, hence drag off and
        // drop on.
        drag->SetEnabled(false);
    }
    carried.SaveSlot();
    if (ItemDragHandler* drag = target.DragHandler()) drag->SetEnabled(true);
    if (ItemDropHandler* drop = carried.DropHandler()) drop->SetEnabled(true);
}

void ItemDropHandler::Swap(ItemController& carried, ItemController& target) {
    // The slots trade places before they trade levels, so each unit seems to stay where it was:
    // the carried one glides on from the release point, the displaced one from its old cell.
    const engine::Vec3 releasePoint = carried.GetTransform().Position();
    carried.GetTransform().SetPosition(target.GetTransform().Position());
    target.GetTransform().SetPosition(releasePoint);
    const int displaced = target.level;
    ItemDragHandler* targetDrag = target.DragHandler();
    ItemDragHandler* carriedDrag = carried.DragHandler();
    if (targetDrag) {
        targetDrag->StopRoutines();
        StartRoutine(targetDrag->ReturnHome(SwapSpeed, false));
    }
    target.SetLevel(carried.level);
    if (carriedDrag) {
        carriedDrag->StopRoutines();
        // Started on the drop handler, not the drag handler, so a StopRoutines call on the latter
        // does not cut the glide; the lock holds until it arrives.
        if (ItemDropHandler* carriedDrop = carried.DropHandler())
            carriedDrop->StartRoutine(carriedDrag->ReturnHome(SwapSpeed, true));
    }
    carried.SetLevel(displaced);
    if (targetDrag) targetDrag->SetEnabled(true);
    if (carriedDrag) carriedDrag->SetEnabled(true);
}

engine::Routine ItemDropHandler::BinDeleteRoutine(engine::GameObject& carriedObject) {
    engine::Ref<ItemController> slot = carriedObject.GetComponent<ItemController>();
    ItemDragHandler* drag = slot->DragHandler();
    // The lock comes before ClearUnit: the level is NoUnit from then on, and without the lock
    // IsFree would offer the slot to a box while it still shrinks.
    drag->SetLocked(true);
    GridController::Instance()->restartSpawnTimer = true;
    slot->ClearUnit();
    float v = slot->GetTransform().LocalScale().x;
    while (v != BinScale) {
        v = engine::Mathf::MoveTowards(v, BinScale, DeltaTime() * BinShrinkSpeed);
        slot->GetTransform().SetLocalScale(v);
        co_await engine::NextFrame{};
        if (!slot) co_return;
    }
    slot->spriteRenderer->sprite.reset();
    // The stored level is replaced only now, so a restart during the shrinking brings the unit
    // back.
    slot->SaveSlot();
    drag->ResetVisual();
    slot->SetHandlersEnabled(false);
    if (ItemDropHandler* drop = slot->DropHandler()) drop->SetEnabled(true);
    AudioManager::Instance()->PlaySound(SoundId::Delete);
    drag->SetLocked(false);
    GridController::Instance()->PlaceQueuedBoxes();
    co_await engine::NextFrame{};
}

engine::Routine ItemDropHandler::MergeRoutine(engine::GameObject& carriedObject) {
    engine::Ref<ItemController> carried = carriedObject.GetComponent<ItemController>();
    engine::Ref<ItemController> target = GetComponent<ItemController>();
    ItemDragHandler* carriedDrag = carried->DragHandler();
    carriedDrag->StopRoutines();
    carriedObject.GetTransform().SetLocalScale(1);
    const engine::Vec3 p = target->GetTransform().Position();
    const engine::Vec3 left = p + engine::Vec3{-SpreadDistance, 0, 0};
    const engine::Vec3 right = p + engine::Vec3{SpreadDistance, 0, 0};
    if (carried->shadowRenderer) carried->shadowRenderer->sprite.reset();
    // Locked, the carried slot does not glide home at the end of the drag and does not count as
    // free until FinishMerge unlocks it.
    carriedDrag->SetLocked(true);
    // The routine owns the target until it levels up, which enables its handlers again: a glide home
    // started by a drag would fight the spread forever, and a move, swap or bin would leave the
    // merge raising an emptied slot.
    target->SetHandlersEnabled(false);
    const float rate = MergeRate;
    GridController* grid = GridController::Instance();
    const int lastLevel = PanzerSkins::Instance()->LevelCount() - 1;
    // The new unit screen needs both tests: two units of level 3, the highest on the board, show
    // level 4 if the stored maximum is 3, but not if it is 4.
    if (grid->GetMaxUnitLevel() == target->level &&
        SaveManager::GetIntInRange(keys::MaxSpec, 0, 0, lastLevel) < target->level + 1)
        ScreenNewUnit::Instance()->Show(target->level + 1);

    engine::Transform& c = carried->GetTransform();
    engine::Transform& t = target->GetTransform();
    // Lerp closes a share of the remaining gap per frame and may not meet its end exactly, so the
    // spread ends within a small squared distance.
    while (engine::Vec3::SqrDistance(c.Position(), left) > SpreadDoneSqr ||
           engine::Vec3::SqrDistance(t.Position(), right) > SpreadDoneSqr) {
        c.SetPosition(engine::Vec3::Lerp(c.Position(), left, DeltaTime() * rate));
        t.SetPosition(engine::Vec3::Lerp(t.Position(), right, DeltaTime() * rate));
        co_await engine::NextFrame{};
        // Either slot may be destroyed during the wait, and c and t belong to them, so the test
        // precedes their next use.
        if (!carried || !target) co_return;
    }
    // The join is tested on the routine's own copies: a world position written through the parents
    // does not always read back bit for bit, and the moves land exactly on P.
    engine::Vec3 carriedAt = c.Position();
    engine::Vec3 targetAt = t.Position();
    while (carriedAt != p || targetAt != p) {
        carriedAt = engine::Vec3::MoveTowards(carriedAt, p, DeltaTime() * rate);
        targetAt = engine::Vec3::MoveTowards(targetAt, p, DeltaTime() * rate);
        c.SetPosition(carriedAt);
        t.SetPosition(targetAt);
        co_await engine::NextFrame{};
        if (!carried || !target) co_return;
    }
    FinishMerge(*carried, *target);
}

void ItemDropHandler::FinishMerge(ItemController& carried, ItemController& target) {
    carried.ClearUnit();
    carried.spriteRenderer->sprite.reset();
    carried.SaveSlot();
    target.LevelUp();
    if (ItemDragHandler* drag = carried.DragHandler()) {
        drag->ResetVisual();
        drag->SetEnabled(false);
        drag->SetLocked(false);
    }
    if (engine::ParticleBurst* smoke = target.GetPuffSmoke()) smoke->Play();
    const int newLevel = target.level;
    // For two units of level 2 the key ends in 3 and the merge gives 3 points.
    SaveManager::Save(keys::OpenPanzer + std::to_string(newLevel), 1);
    LevelManager::Instance()->AddPoints(newLevel);
    AudioManager::Instance()->PlaySound(SoundId::Merge);
    GridController* grid = GridController::Instance();
    grid->PlaceQueuedBoxes();
    grid->GetUnitAppearedEvent().Invoke(newLevel);
    grid->GetMergedEvent().Invoke();
    QueueLuckyBox();
}

void ItemDropHandler::QueueLuckyBox() {
    if (engine::Random::Range(0, LuckyChances) > LuckyBelowOrAt) return;
    GridController* grid = GridController::Instance();
    // The target has already been raised, so a new highest unit counts toward the box level.
    grid->EnqueueBoxes(
        std::make_shared<BoxQueueElement>(LuckyBoxLevel(grid->GetMaxUnitLevel()), grid->rewardBoxSprite), 1);
}

}  // namespace game
