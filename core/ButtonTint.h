#pragma once
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The colour of a button's face.
inline void TintButton(engine::Button* button, engine::Color color) {
    if (!button) return;
    if (auto* face = button->GetComponent<engine::Image>()) face->color = color;
}

// A button shows its own colour while it can be pressed, the disabled one otherwise.
inline void TintButton(engine::Button* button, bool usable, engine::Color usableColor,
                       engine::Color disabledColor) {
    if (!button) return;
    TintButton(button, usable ? usableColor : disabledColor);
    button->SetInteractable(usable);
}

}  // namespace game
