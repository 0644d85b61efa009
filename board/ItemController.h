#pragma once
#include <memory>
#include <string>

#include "core/Number.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "track/PanzerSkins.h"

namespace game {

class ItemDragHandler;
class ItemDropHandler;

// One cell of the merge board: empty, a closed box, a unit at rest or a unit driving on the track.
// It stores its content under four keys of its own so that the board comes back after a restart.
class ItemController : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr int NoUnit = -1;
    static constexpr float WobbleSpeed = 250;
    static constexpr float WobbleAmplitude = 15;
    static constexpr int WobbleCount = 5;
    static constexpr float ShrunkScale = 0.1f;
    static constexpr float ShrinkSpeed = 10;
    static constexpr float IdleIntervalMin = 0.4f;
    static constexpr float IdleIntervalMax = 0.6f;
    static constexpr float RecallSpeed = 50;
    static constexpr float IncomeLapFactor = 22.26f;
    static constexpr int LevelTextOrder = 6;
    static inline const char* const PuffSmokeName = "PuffSmoke";
    static inline const char* const SelectedName = "Selected";
    static inline const char* const ShadowName = "Shadow";

    panzerSpecifications unitRecord;
    int level = NoUnit;
    std::shared_ptr<const engine::Sprite> trackSprite;
    std::shared_ptr<const engine::Sprite> idleSprite;
    std::shared_ptr<const engine::Sprite> idleAltSprite;
    std::shared_ptr<const engine::Sprite> dragSprite;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float speed = 0;
    Number costPerLap;
    engine::Ref<engine::GameObject> trackUnit;
    bool onTrack = false;
    bool isBox = false;
    engine::Ref<engine::ParticleBurst> puffSmoke;
    engine::Ref<engine::GameObject> selectedMarker;
    int boxContentLevel = 0;
    int slotId = 0;
    engine::Ref<engine::GameObject> levelBadge;
    engine::Ref<engine::TextMesh> levelText;
    bool idleAnimating = true;
    bool opening = false;
    engine::Ref<engine::SpriteRenderer> shadowRenderer;
    float wobbleSpeed = WobbleSpeed;

    void SetLevel(int newLevel);
    void SetLevelAnimated(int newLevel, bool overshoot, bool fromLarge);
    void LevelUp() { SetLevelAnimated(level + 1, true, false); }
    void SaveSlot();
    void SetAlpha(float alpha);
    Number GetIncomePerSecond() const;
    void OpenBoxIfClosed();
    engine::SpriteRenderer* GetShadowRenderer() const { return shadowRenderer.Get(); }
    engine::GameObject* GetSelectedMarker() const { return selectedMarker.Get(); }
    engine::ParticleBurst* GetPuffSmoke() const { return puffSmoke.Get(); }
    void RecallFromTrack();
    void OnPointerClick(engine::PointerEventData& e) override;

    // Empties the slot the way a move, merge or bin does: no unit, no badge, no shadow; the sprite is
    // the caller's, since the bin still shows it shrinking.
    void ClearUnit();
    // Empty and in no routine's charge: the bin empties a slot at once but shrinks it for a while.
    bool IsFree() const;
    void SetHandlersEnabled(bool enabled);
    ItemDragHandler* DragHandler() const;
    ItemDropHandler* DropHandler() const;
    bool ColliderEnabled() const;
    void SetColliderEnabled(bool enabled);

    // The stored content comes back here, before any start step, so nothing can land in a slot
    // that still has to read what it held.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindParts();
    void Restore();
    void RestoreBoxAndTrack();
    // The track's drop handler, which sends restored units back onto the track.
    static ItemDropHandler* TrackZone();
    std::string Key(const char* base) const { return base + std::to_string(slotId); }
    engine::Routine BoxOpeningRoutine();
    engine::Routine IdleAnimationRoutine();

    bool restored = false;
};

}  // namespace game
