#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/input/EventTrigger.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ButtonEffectTarget.h"

namespace game {

// Lets a button's icon or label follow the button's press: it takes the pressed colour of a
// colour-tint button, or moves by pressOffset while a sprite-swap button is held.
class ParentButtonEffect : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::RectTransform> ownLayout;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> text;
    ButtonEffectTarget targetKind = ButtonEffectTarget::Image;
    engine::Vec2 pressOffset{};
    bool isPressed = false;

    void Start() override;

    void OnPress();
    void OnRelease();
    void OnExit();
    void SetTargetColor(const engine::Color& color);
    static void AddTriggerEntry(engine::EventTrigger& trigger, engine::EventTrigger::Kind kind,
                                std::function<void()> action);

private:
    engine::Button* FindButton() const;
    void HookTrigger();
    // Shows the press (+1) or takes it back (-1) the way the button's transition does now.
    void Apply(const engine::Color& tint, float offsetSign);
};

}  // namespace game
