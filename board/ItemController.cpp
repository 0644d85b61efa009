/*
 * Holds the content of one board slot and keeps it in step with the save store, the sprites and
 * the level badge. Awake finds the parts and restores the stored unit, box or drive; after that a
 * unit gets in through SetLevel, which saves at once, while ClearUnit leaves saving to its caller.
 * Box opening, the idle animation and the return from the track run as routines and share the
 * flags isBox, opening, onTrack and idleAnimating.
 */
#include "board/ItemController.h"

#include "board/GridController.h"
#include "board/ItemDragHandler.h"
#include "board/ItemDropHandler.h"
#include "core/AudioManager.h"
#include "core/Instruments.h"
#include "core/SaveKeys.h"
#include "core/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "track/StartController.h"
#include "track/UnitAnimation.h"

namespace game {
namespace {
float DeltaTime() {
    return engine::Engine::Current().GetTime().deltaTime;
}
}  // namespace

void ItemController::Awake() {
    FindParts();
    Restore();
}

void ItemController::OnEnable() {
    GridController::Instance()->AddSlot(*this);
}

void ItemController::OnDisable() {
    if (GridController* grid = GridController::CachedInstance()) grid->RemoveSlot(*this);
}

void ItemController::FindParts() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    engine::GameObject& self = GetGameObject();
    if (engine::GameObject* smoke = self.Find(PuffSmokeName))
        puffSmoke = smoke->GetComponent<engine::ParticleBurst>();
    selectedMarker = self.Find(SelectedName);
    // The shadow hangs from the cell, not from the slot, so it stays behind while the slot is
    // dragged.
    if (engine::GameObject* cell = self.Parent())
        if (engine::GameObject* shadow = cell->Find(ShadowName))
            shadowRenderer = shadow->GetComponent<engine::SpriteRenderer>();
}

void ItemController::Restore() {
    if (restored) return;
    restored = true;
    const int lastLevel = PanzerSkins::Instance()->LevelCount() - 1;
    level = SaveManager::GetIntInRange(Key(keys::ItemControllerNumSpec), NoUnit, NoUnit, lastLevel);
    if (levelText) levelText->sortingOrder = LevelTextOrder;
    // This saves the slot while isBox is still false, and SaveSlot then leaves the stored box flag
    // alone, so RestoreBoxAndTrack can still read it.
    if (level >= 0) SetLevelAnimated(level, false, false);
    RestoreBoxAndTrack();
    StartRoutine(IdleAnimationRoutine());
}

void ItemController::RestoreBoxAndTrack() {
    if (SaveManager::GetInt(Key(keys::ItemControllerIsLoot), 0) == 1) {
        spriteRenderer->sprite = GridController::Instance()->freeBoxSprite;
        isBox = true;
        const int lastLevel = PanzerSkins::Instance()->LevelCount() - 1;
        boxContentLevel = SaveManager::GetIntInRange(Key(keys::ItemControllerLootSpec), 0, 0, lastLevel);
        SetHandlersEnabled(false);
        engine::Ref<ItemController> self(this);
        Instruments::CallAfter(
            [self] {
                // The slot may be destroyed during the delay, hence the tested reference; a box
                // that a click is already opening is left alone by OpenBoxIfClosed.
                if (self) self->OpenBoxIfClosed();
            },
            GridController::BoxOpenDelay);
    }
    if (SaveManager::GetInt(Key(keys::ItemControllerField), 0) == 1 && level >= 0) {
        onTrack = true;
        if (ItemDropHandler* zone = TrackZone()) {
            // The random offset spreads restored units, which would otherwise start from the same
            // point.
            zone->SendToTrack(GetGameObject(), true);
        } else {
            // No track in this scene: the slot still shows its unit as out driving.
            SetAlpha(0);
            SetHandlersEnabled(false);
            if (shadowRenderer && !shadowRenderer->sprite) shadowRenderer->sprite = idleSprite;
        }
    }
}

ItemDropHandler* ItemController::TrackZone() {
    StartController* track = engine::Engine::Current().FindObjectOfType<StartController>();
    return track ? track->GetComponent<ItemDropHandler>() : nullptr;
}

void ItemController::SetLevel(int newLevel) {
    level = newLevel;
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // A value that is no unit level keeps the old sprites, figures and handler state, yet it is
    // still stored below.
    if (PanzerSkins::Instance()->IsLevel(level)) {
        unitRecord = PanzerSkins::Instance()->specifications[level];
        spriteRenderer->sprite = unitRecord.spriteIdle1;
        trackSprite = unitRecord.spritePanzer;
        idleSprite = unitRecord.spriteIdle1;
        idleAltSprite = unitRecord.spriteChange;
        dragSprite = unitRecord.spriteIdle2;
        speed = unitRecord.speed;
        costPerLap = unitRecord.costPerLap;
        SetHandlersEnabled(true);
        if (shadowRenderer) shadowRenderer->sprite = unitRecord.spriteIdle1;
    }
    SaveSlot();
}

void ItemController::SetLevelAnimated(int newLevel, bool overshoot, bool fromLarge) {
    SetLevel(newLevel);
    UnitAnimation::Instance()->PlayAppear(GetGameObject(), overshoot, fromLarge);
}

void ItemController::SaveSlot() {
    if (isBox) {
        SaveManager::Save(Key(keys::ItemControllerIsLoot), 1);
        SaveManager::Save(Key(keys::ItemControllerLootSpec), boxContentLevel);
    }
    SaveManager::Save(Key(keys::ItemControllerNumSpec), level);
    // Levels count from 0 but are shown from 1: level 0 reads 1. NoUnit would read 0, so the badge
    // is hidden for it.
    if (levelText) levelText->text = std::to_string(level + 1);
    if (levelBadge) levelBadge->SetActive(level != NoUnit);
}

void ItemController::SetAlpha(float alpha) {
    if (spriteRenderer) spriteRenderer->color.a = alpha;
    // Saves the drive flag as a side effect, so a caller sending a unit out must set onTrack
    // before calling this.
    if (onTrack) SaveManager::Save(Key(keys::ItemControllerField), 1);
}

Number ItemController::GetIncomePerSecond() const {
    // A slot that has not had a unit yet has speed 0; returning zero avoids dividing by it.
    if (speed == 0) return Number(0, 0);
    const float q = speed / IncomeLapFactor;
    return costPerLap / Number(q, 0);
}

void ItemController::OpenBoxIfClosed() {
    if (isBox && !opening) StartRoutine(BoxOpeningRoutine());
}

void ItemController::OnPointerClick(engine::PointerEventData&) {
    RecallFromTrack();
}

void ItemController::RecallFromTrack() {
    if (onTrack) {
        SetAlpha(1);
        // The slot jumps to where its unit is driving, before that unit is destroyed, so the glide
        // home starts there.
        if (trackUnit) GetTransform().SetPosition(trackUnit->GetTransform().Position());
        if (StartController* track = StartController::CachedInstance())
            track->RemoveTrackUnit(trackUnit.Get());
        if (trackUnit) engine::Engine::Current().Destroy(trackUnit.Get());
        trackUnit.Reset();
        onTrack = false;
        if (StartController* track = StartController::CachedInstance())
            track->OnUnitLeavesTrack(GetIncomePerSecond());
        SetHandlersEnabled(true);
        // The collider stays off during the glide; ItemDragHandler::Arrive switches it on again.
        SetColliderEnabled(false);
        if (ItemDragHandler* drag = DragHandler()) StartRoutine(drag->ReturnHome(RecallSpeed, false));
        // SetAlpha above wrote 1 under this key because onTrack was still set, so the 0 has to
        // come after it.
        SaveManager::Save(Key(keys::ItemControllerField), 0);
    }
    if (isBox) OpenBoxIfClosed();
}

engine::Routine ItemController::BoxOpeningRoutine() {
    opening = true;
    float amplitude = WobbleAmplitude;
    AudioManager::Instance()->PlaySound(SoundId::OpenBox);
    float angle = 0;
    engine::Transform& t = GetTransform();
    // The target flips sign each round: -15, 15, -15, 15, -15. At the starting speed of 250
    // degrees a second that is 15 + 4 * 30 = 135 degrees, a little over half a second.
    for (int k = 0; k < WobbleCount; ++k) {
        const float target = -amplitude;
        amplitude = -amplitude;
        while (static_cast<int>(angle) != static_cast<int>(target)) {
            angle = engine::Mathf::MoveTowards(angle, target, wobbleSpeed * DeltaTime());
            t.SetLocalEulerAngles({0, 0, angle});
            co_await engine::NextFrame{};
        }
    }
    t.SetLocalEulerAngles({0, 0, 0});
    float s = 1;
    while (s != ShrunkScale) {
        s = engine::Mathf::MoveTowards(s, ShrunkScale, ShrinkSpeed * DeltaTime());
        t.SetLocalScale(s);
        co_await engine::NextFrame{};
    }
    // The unit is stored before the box flag is cleared, so a stop between the two brings the box
    // back instead of an empty slot.
    SetLevelAnimated(boxContentLevel, false, false);
    SetHandlersEnabled(true);
    isBox = false;
    SaveManager::Save(Key(keys::ItemControllerIsLoot), 0);
    opening = false;
}

engine::Routine ItemController::IdleAnimationRoutine() {
    idleAnimating = true;
    bool first = true;
    // Drawn once per slot, so neighbouring slots drift apart instead of changing sprites together.
    const float interval = engine::Random::Range(IdleIntervalMin, IdleIntervalMax);
    co_await engine::EndOfFrame{};
    for (;;) {
        // For a box, an empty slot or a unit on the track the loop keeps running and just skips
        // the sprite change, so a later unit needs no new routine.
        if (idleAnimating && !isBox && level != NoUnit && !onTrack) {
            spriteRenderer->sprite = first ? idleSprite : idleAltSprite;
            first = !first;
        }
        co_await engine::Seconds{interval};
    }
}

// Nothing is saved here: until the caller runs SaveSlot, a restart would bring the unit back.
void ItemController::ClearUnit() {
    level = NoUnit;
    if (levelBadge) levelBadge->SetActive(false);
    if (shadowRenderer) shadowRenderer->sprite.reset();
}

bool ItemController::IsFree() const {
    const ItemDragHandler* drag = DragHandler();
    return level == NoUnit && !isBox && !(drag && drag->locked);
}

void ItemController::SetHandlersEnabled(bool enabled) {
    if (ItemDragHandler* drag = DragHandler()) drag->SetEnabled(enabled);
    if (ItemDropHandler* drop = DropHandler()) drop->SetEnabled(enabled);
}

ItemDragHandler* ItemController::DragHandler() const {
    return GetComponent<ItemDragHandler>();
}
ItemDropHandler* ItemController::DropHandler() const {
    return GetComponent<ItemDropHandler>();
}

bool ItemController::ColliderEnabled() const {
    const auto* collider = GetComponent<engine::Collider2D>();
    return collider && collider->IsEnabled();
}

void ItemController::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace game
