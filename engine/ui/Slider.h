#pragma once
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value in [minValue, maxValue] shown by a fill and a handle. Pressing on the slider jumps the value
// to the pointer and dragging moves it, while interactable; code sets it at any time. The handle is an
// object of its own, so components on it receive their own pointer presses and releases (the slider
// then still follows the drag).
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    // The fill's anchors grow with the value; the handle's anchors follow it. Both are optional.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Keeps the value inside the new range.
    void SetRange(float min, float max);
    float Value() const { return value; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 across the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void MoveTo(Vec2 screen);

    float minValue = 0, maxValue = 1, value = 0;
};

}  // namespace engine
