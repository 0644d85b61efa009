#pragma once
#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteState.h"

namespace engine {

// An interface control that follows the pointer: normal, highlighted while hovered, pressed while held
// over it, disabled while not interactable. Its transition shows the state on the target graphic,
// by tint or by sprite.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    // The graphic showing the state; the object's own graphic when left empty.
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    const SpriteState& Sprites() const { return sprites; }
    void SetSprites(const SpriteState& value);
    State CurrentState() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void ApplyState();

private:
    bool interactable = true;
    bool pointerInside = false;
    bool pointerDown = false;
    ColorBlock colors;
    SpriteState sprites;
};

}  // namespace engine
