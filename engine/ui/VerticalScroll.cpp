#include "engine/ui/VerticalScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void VerticalScroll::Awake() {
    if (content) restingY = content->anchoredPosition.y;
}

// Rows may have been hidden while the list was away.
void VerticalScroll::OnEnable() {
    SetOffset(offset);
}

void VerticalScroll::SetOffset(float value) {
    offset = std::clamp(value, 0.0f, MaxOffset());
    if (content) content->anchoredPosition.y = restingY + offset;
}

// The content's rectangle is laid out from its own lower-left corner; its top rests at the
// viewport's top.
float VerticalScroll::MaxOffset() const {
    const auto* viewport = GetComponent<RectTransform>();
    if (!content || !viewport) return 0;
    const float top = content->sizeDelta.y;
    float lowest = top;
    for (const auto& child : content->GetGameObject().Children()) {
        const auto* rect = child->GetComponent<RectTransform>();
        if (!child->ActiveSelf() || !rect) continue;
        lowest = std::min(lowest, rect->anchoredPosition.y - rect->sizeDelta.y * rect->pivot.y);
    }
    return std::max(0.0f, top - lowest - viewport->sizeDelta.y);
}

void VerticalScroll::OnDrag(PointerEventData& e) {
    SetOffset(offset + e.delta.y);
}

void VerticalScroll::OnScroll(PointerEventData& e) {
    SetOffset(offset - e.scrollDelta.y * pixelsPerNotch);
}

}  // namespace engine
