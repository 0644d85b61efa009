/*
 * Carries a slot's own object under the pointer and brings it back to its home place in the cell.
 * While carried, the slot has its collider and idle animation off and draws on the drag layer;
 * Arrive or ResetVisual undoes that. The locked flag marks a slot that another routine is moving
 * or shrinking, and the end of a drag then leaves it alone.
 */
#include "board/ItemDragHandler.h"

#include "board/GridController.h"
#include "board/ItemController.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace game {
namespace {
float DeltaTime() {
    return engine::Engine::Current().GetTime().deltaTime;
}
}  // namespace

void ItemDragHandler::Awake() {
    slot = GetComponent<ItemController>();
}

void ItemDragHandler::OnBeginDrag(engine::PointerEventData&) {
    if (!slot) return;
    if (slot->shadowRenderer) slot->shadowRenderer->sprite = slot->spriteRenderer->sprite;
    SetSortingLayer(DragLayer);
    // With its own collider off, the carried slot does not hide the slot below it from the
    // pointer.
    slot->SetColliderEnabled(false);
    GridController::Instance()->ShowMergeTargets(slot->level);
}

void ItemDragHandler::OnDrag(engine::PointerEventData& e) {
    if (const engine::Camera* view = MainCamera()) {
        const engine::Vec3 world = view->ScreenToWorldPoint(e.position);
        GetTransform().SetPosition({world.x, world.y, 0});
    }
    if (slot) {
        slot->idleAnimating = false;
        slot->spriteRenderer->sprite = slot->dragSprite;
    }
    StartRoutine(ScaleTo(CarriedScale));
}

void ItemDragHandler::OnEndDrag(engine::PointerEventData&) {
    if (locked) return;
    GridController::Instance()->HideMergeTargets();
    StopRoutines();
    StartRoutine(ReturnHome(HomeSpeed, false));
}

engine::Routine ItemDragHandler::ReturnHome(float speed, bool lockWhileMoving) {
    if (lockWhileMoving) SetLocked(true);
    // This scaling runs on the drag handler even when the glide was started on another component,
    // so StopRoutines on one does not stop the other.
    StartRoutine(ScaleTo(RestScale));
    engine::Transform& t = GetTransform();
    // MoveTowards lands exactly on the home position, so the exact comparison ends the loop.
    while (t.LocalPosition() != HomePosition) {
        t.SetLocalPosition(engine::Vec3::MoveTowards(t.LocalPosition(), HomePosition, DeltaTime() * speed));
        co_await engine::EndOfFrame{};
    }
    Arrive(lockWhileMoving);
}

void ItemDragHandler::Arrive(bool lockWhileMoving) {
    SetSortingLayer(DefaultLayer);
    if (slot) {
        slot->SetColliderEnabled(true);
        slot->idleAnimating = true;
        slot->spriteRenderer->sprite = slot->idleSprite;
        if (slot->shadowRenderer) slot->shadowRenderer->sprite.reset();
    }
    if (lockWhileMoving) SetLocked(false);
}

engine::Routine ItemDragHandler::ScaleTo(float target) {
    float v = GetTransform().LocalScale().x;
    while (v != target) {
        // The step is one unit of scale per second, so going from 1 to 1.2 takes 0.2 seconds.
        v = engine::Mathf::MoveTowards(v, target, DeltaTime());
        GetTransform().SetLocalScale(v);
        co_await engine::NextFrame{};
    }
}

// Puts the slot home at once; running routines and the lock are left as they are, so callers stop
// and unlock for themselves.
void ItemDragHandler::ResetVisual() {
    SetSortingLayer(DefaultLayer);
    GetTransform().SetLocalPosition(HomePosition);
    GetTransform().SetLocalScale(RestScale);
    if (slot) {
        slot->SetColliderEnabled(true);
        slot->idleAnimating = true;
    }
}

engine::Camera* ItemDragHandler::MainCamera() {
    if (!camera || !camera->IsActiveAndEnabled()) camera = engine::Camera::Main();
    return camera.Get();
}

void ItemDragHandler::SetSortingLayer(const std::string& layer) {
    if (!slot) return;
    if (slot->spriteRenderer) slot->spriteRenderer->sortingLayerName = layer;
    if (slot->levelBadge)
        if (auto* badge = slot->levelBadge->GetComponent<engine::SpriteRenderer>())
            badge->sortingLayerName = layer;
    if (slot->levelText) slot->levelText->sortingLayerName = layer;
}

}  // namespace game
