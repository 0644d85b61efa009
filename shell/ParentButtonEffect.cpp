/*
 * Makes a child of a button follow its press with a colour or a shift of position. Start finds the
 * button, takes an image or else a text as the target, and hooks three pointer events on the
 * button's object. A press applies the effect and sets isPressed; release or exit applies the
 * reverse step and clears it. The button's transition decides in Apply which effect is used.
 */
#include "shell/ParentButtonEffect.h"

#include "engine/core/GameObject.h"

namespace game {

using engine::EventTrigger;
using engine::Selectable;

// Looks two levels up at most, and the parent's button wins over the grandparent's.
engine::Button* ParentButtonEffect::FindButton() const {
    engine::GameObject* parent = GetGameObject().Parent();
    if (!parent) return nullptr;
    if (auto* own = parent->GetComponent<engine::Button>()) return own;
    engine::GameObject* grandparent = parent->Parent();
    return grandparent ? grandparent->GetComponent<engine::Button>() : nullptr;
}

void ParentButtonEffect::Start() {
    button = FindButton();
    ownLayout = GetComponent<engine::RectTransform>();
    image = GetComponent<engine::Image>();
    text = GetComponent<engine::Text>();
    if (image) {
        // With raycasts off, this graphic does not catch the pointer in place of the button
        // beneath it.
        image->raycastTarget = false;
        targetKind = ButtonEffectTarget::Image;
    } else if (text) {
        text->raycastTarget = false;
        targetKind = ButtonEffectTarget::Text;
    }
    if (button) HookTrigger();
}

void ParentButtonEffect::HookTrigger() {
    EventTrigger& trigger = EventTrigger::GetOrAdd(button->GetGameObject());
    // The trigger may outlive this child, so each entry checks that it is still there.
    engine::Ref<ParentButtonEffect> self(this);
    auto call = [self](void (ParentButtonEffect::*step)()) {
        return [self, step] {
            if (ParentButtonEffect* effect = self.Get()) (effect->*step)();
        };
    };
    AddTriggerEntry(trigger, EventTrigger::Kind::PointerDown, call(&ParentButtonEffect::OnPress));
    AddTriggerEntry(trigger, EventTrigger::Kind::PointerUp, call(&ParentButtonEffect::OnRelease));
    AddTriggerEntry(trigger, EventTrigger::Kind::PointerExit, call(&ParentButtonEffect::OnExit));
}

void ParentButtonEffect::AddTriggerEntry(EventTrigger& trigger, EventTrigger::Kind kind,
                                         std::function<void()> action) {
    trigger.AddEntry(kind, [action = std::move(action)](engine::PointerEventData&) { action(); });
}

void ParentButtonEffect::Apply(const engine::Color& tint, float offsetSign) {
    switch (button->transition) {
        case Selectable::Transition::ColorTint:
            SetTargetColor(tint);
            break;
        case Selectable::Transition::SpriteSwap:
            // A pressOffset of (0, -4) moves the child by -4 with sign 1 and by +4 with sign -1,
            // back to where it began.
            if (ownLayout) ownLayout->anchoredPosition += pressOffset * offsetSign;
            break;
        case Selectable::Transition::None:
            break;
    }
}

void ParentButtonEffect::OnPress() {
    // The isPressed test keeps a second press from adding the offset twice.
    if (isPressed || !button || !button->IsInteractable()) return;
    Apply(button->Colors().pressedColor, 1);
    isPressed = true;
}

void ParentButtonEffect::OnRelease() {
    // Interactability is not asked here, so a button disabled while held still gets its effect
    // undone.
    if (!isPressed || !button) return;
    // Back to the highlighted colour: the pointer is still over the button when it lets go.
    Apply(button->Colors().highlightedColor, -1);
    isPressed = false;
}

void ParentButtonEffect::OnExit() {
    // Whichever of exit and pointer-up comes second finds isPressed false and does nothing.
    OnRelease();
}

void ParentButtonEffect::SetTargetColor(const engine::Color& color) {
    if (targetKind == ButtonEffectTarget::Image && image) image->color = color;
    if (targetKind == ButtonEffectTarget::Text && text) text->color = color;
}

}  // namespace game
