#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

// An interface rectangle placed in its parent's: the anchors (0..1 of the parent's rectangle) pin its
// corners, sizeDelta adds to the size the anchors give, and anchoredPosition moves its pivot from the
// anchors' reference point. The object's Transform contributes only its local scale and its turn
// about z. Children draw after their parent and later siblings above earlier ones.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Fills the parent, with the given inset on every side.
    void Stretch(float inset = 0);
    // Pins both anchors to one point of the parent (0..1) and gives a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    UiGeometry Compute(const UiGeometry& parent) const;
    // On the screen now, through the parents up to the canvas (the whole screen without one).
    UiGeometry ScreenGeometry() const;
};

}  // namespace engine
