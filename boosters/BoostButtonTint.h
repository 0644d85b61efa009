#pragma once
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Image.h"

namespace game {

// A boost window's button shows its own colour while it can be pressed, the disabled one otherwise.
inline void TintBoostButton(engine::Button* button, bool usable, engine::Color usableColor,
                            engine::Color disabledColor) {
    if (!button) return;
    if (auto* face = button->GetComponent<engine::Image>())
        face->color = usable ? usableColor : disabledColor;
    button->SetInteractable(usable);
}

}  // namespace game
