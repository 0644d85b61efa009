/*
 * Reduces three flags (interactable, pointer inside, pointer down) to one state and paints it on a
 * graphic. The setters and pointer handlers store their change first and then call ApplyState,
 * which works the look out afresh. The public transition and targetGraphic fields bypass this, so
 * writing them shows nothing until the next ApplyState.
 */
#include "engine/ui/Selectable.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
Color TintOf(const ColorBlock& c, Selectable::State s) {
    // Listed in the order of the State enum, whose value is the index: Pressed is 2 and picks
    // pressedColor.
    const std::array<Color, 4> byState = {c.normalColor, c.highlightedColor, c.pressedColor, c.disabledColor};
    return byState[static_cast<size_t>(s)] * c.colorMultiplier;
}

std::shared_ptr<const Sprite> SpriteOf(const SpriteState& sprites, Selectable::State s) {
    const std::array<std::shared_ptr<const Sprite>, 4> byState = {
        nullptr, sprites.highlightedSprite, sprites.pressedSprite, sprites.disabledSprite};
    return byState[static_cast<size_t>(s)];
}
}  // namespace

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyState();
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    ApplyState();
}

void Selectable::SetSprites(const SpriteState& value) {
    sprites = value;
    ApplyState();
}

Selectable::State Selectable::CurrentState() const {
    if (!interactable) return State::Disabled;
    // A press held while the pointer slides off shows Normal, and Pressed again once it slides
    // back.
    if (pointerDown && pointerInside) return State::Pressed;
    return pointerInside ? State::Highlighted : State::Normal;
}

void Selectable::ApplyState() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Graphic* target = targetGraphic.Get();
    if (!target) return;
    State s = CurrentState();
    // Tint and sprite are both written whatever the transition, so changing it leaves nothing of
    // the old one behind.
    target->SetTint(transition == Transition::ColorTint ? TintOf(colors, s) : Color::White());
    if (auto* image = dynamic_cast<Image*>(target))
        image->SetOverrideSprite(transition == Transition::SpriteSwap ? SpriteOf(sprites, s) : nullptr);
}

void Selectable::Awake() {
    ApplyState();
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    // Forget the pointer, or the control could come back highlighted or pressed when enabled
    // again.
    pointerInside = pointerDown = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    ApplyState();
}

}  // namespace engine
