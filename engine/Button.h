#pragma once
#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

// Raises onClick when a pointer is pressed and released over it, if it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
