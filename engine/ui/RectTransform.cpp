/*
 * Resolves an interface rectangle against its parent's and maps it to the screen. Compute handles
 * one level, and ScreenGeometry chains it from the outermost ancestor inward.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    // The inset comes off twice, once per side: 10 in a parent 200 wide leaves 180.
    sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UiGeometry RectTransform::Compute(const UiGeometry& parent) const {
    Vec2 parentSize = parent.rect.Size();
    Vec2 lo = parent.rect.Min() + Vec2{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
    Vec2 hi = parent.rect.Min() + Vec2{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
    Vec2 span = hi - lo;
    Vec2 size = span + sizeDelta;
    Vec2 at = lo + Vec2{span.x * pivot.x, span.y * pivot.y} + anchoredPosition;
    const Transform& t = GetTransform();
    Vec3 scale = t.LocalScale();
    Affine2D local = Affine2D::Compose(at, t.LocalEulerAngles().z, {scale.x, scale.y});
    // The local rectangle is laid out around the pivot at the origin, so scale and rotation act
    // about the pivot.
    return {parent.toScreen * local, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

UiGeometry RectTransform::ScreenGeometry() const {
    std::vector<const RectTransform*> chain;
    // Stops before the canvas's own object, whose RectTransform the canvas walk ignores too.
    for (const GameObject* o = &GetGameObject(); o && !o->GetComponent<Canvas>(); o = o->Parent())
        if (const auto* rt = o->GetComponent<RectTransform>()) chain.push_back(rt);
    UiGeometry g = Canvas::ScreenRoot();
    // The chain was gathered child first, so it is applied in reverse.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) g = (*it)->Compute(g);
    return g;
}

}  // namespace engine
