#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A vertical list that follows a drag and the mouse wheel: it moves its content rectangle up and
// down inside its own rectangle (pair it with a RectMask), stopping where the content's top or its
// lowest shown child meets the viewport's edge. Hidden children take no room, so a list that shows
// fewer rows scrolls less.
class VerticalScroll : public Component, public IDragHandler, public IScrollHandler {
public:
    // Reference pixels the content moves per wheel notch: about two thirds of a list row.
    static constexpr float DefaultPixelsPerNotch = 110;

    Ref<RectTransform> content;
    float pixelsPerNotch = DefaultPixelsPerNotch;

    // How far the content is pushed up from its resting place, in reference pixels.
    float Offset() const { return offset; }
    void SetOffset(float value);
    float MaxOffset() const;

    void Awake() override;
    void OnEnable() override;
    void OnDrag(PointerEventData& e) override;
    // Turning the wheel away from the player brings the earlier rows into view.
    void OnScroll(PointerEventData& e) override;

private:
    float offset = 0;
    float restingY = 0;
};

}  // namespace engine
