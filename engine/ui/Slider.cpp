/*
 * Turns a pointer position into a value, and the value into anchors for the fill and handle. A
 * press or drag runs through MoveTo and SetNormalizedValue to Set, where every change of value
 * ends: it clamps, stores, redraws and then notifies. SetRange and the setters meant for code join
 * at the same point.
 */
#include "engine/ui/Slider.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
struct Axis {
    int index;  // 0: x, 1: y
    bool reversed;
};
// Indexed by Direction, so the order must match that enum: TopToBottom is 3 and gives y, reversed.
constexpr std::array<Axis, 4> Axes = {{{0, false}, {0, true}, {1, false}, {1, true}}};

float& Along(Vec2& v, int index) {
    return index == 0 ? v.x : v.y;
}
}  // namespace

float Slider::Clamp(float v) const {
    // NaN differs from itself, so once stored it would count as a change on every Set.
    if (std::isnan(v)) v = minValue;
    // The bounds are ordered here so that a descending range works: 10 to 0 clamps to 0..10.
    v = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    Set(value, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    bool changed = next != value;
    value = next;
    // Redraws even when the value is unchanged, since SetRange may have moved the ends around it.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t));
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const Axis axis = Axes[static_cast<size_t>(direction)];
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        // The fill grows from its starting edge: at t = 0.3 it spans 0..0.3, or 0.7..1 when
        // reversed.
        Along(axis.reversed ? fill->anchorMin : fill->anchorMax, axis.index) = axis.reversed ? 1 - t : t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0, 0};
        handle->anchorMax = {1, 1};
        float at = axis.reversed ? 1 - t : t;
        Along(handle->anchorMin, axis.index) = at;
        Along(handle->anchorMax, axis.index) = at;
    }
}

void Slider::MoveTo(Vec2 screen) {
    // The area the handle (or else the fill) slides in; the slider's own rectangle without either.
    const RectTransform* area = nullptr;
    for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
        if (RectTransform* rt = part->Get(); rt && !area && rt->GetGameObject().Parent())
            area = rt->GetGameObject().Parent()->GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    UiGeometry g = area->ScreenGeometry();
    // Local coordinates start at the pivot, so subtracting the lower-left corner measures from the
    // edge.
    Vec2 local = g.ToLocal(screen) - g.rect.Min();
    Vec2 size = g.rect.Size();
    const Axis axis = Axes[static_cast<size_t>(direction)];
    float extent = Along(size, axis.index);
    if (extent <= 0) return;
    float t = Mathf::Clamp01(Along(local, axis.index) / extent);
    SetNormalizedValue(axis.reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) MoveTo(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) MoveTo(e.position);
}

}  // namespace engine
