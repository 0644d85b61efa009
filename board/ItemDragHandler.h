#pragma once
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"

namespace game {

class ItemController;

// Picks up the unit of a slot, carries it under the finger and lets it go; what the release does is
// the drop handler's business, and whatever it does not take charge of glides home.
class ItemDragHandler : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    static constexpr engine::Vec3 HomePosition{0, 0.3f, 0};
    static constexpr float CarriedScale = 1.2f;
    static constexpr float RestScale = 1;
    static constexpr float HomeSpeed = 50;
    static inline const char* const DragLayer = "Drag";
    static inline const char* const DefaultLayer = "Default";

    engine::Ref<ItemController> slot;
    bool locked = false;
    engine::Ref<engine::Camera> camera;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void SetLocked(bool value) { locked = value; }
    void ResetVisual();
    // The caller starts these on a component of its choice.
    engine::Routine ReturnHome(float speed, bool lockWhileMoving);
    engine::Routine ScaleTo(float target);

    void Awake() override;

private:
    // Found once: a search of the scene per pointer movement would cost more than the drag itself.
    engine::Camera* MainCamera();
    void SetSortingLayer(const std::string& layer);
    void Arrive(bool lockWhileMoving);
};

}  // namespace game
