#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"

namespace game {

// Sits on the lever's handle and tells when a pointer goes down on it and up again, whether or not
// the slider itself takes the pointer.
class LeverHandle : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    engine::Event<> onPressed;
    engine::Event<> onReleased;

    engine::Event<>& GetOnPressed() { return onPressed; }
    engine::Event<>& GetOnReleased() { return onReleased; }

    void OnPointerDown(engine::PointerEventData&) override { onPressed.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { onReleased.Invoke(); }
};

}  // namespace game
