/*
 * Turns a text component and its rectangle into one TextDraw in screen space, or none for an empty
 * string.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void Text::DrawUi(Graphics& graphics, const UiGeometry& geometry) const {
    if (text.empty()) return;
    Vec2 scale = geometry.toScreen.AxisScale();
    Vec2 center = geometry.toScreen.Apply(geometry.rect.Center());
    Vec2 size{geometry.rect.width * scale.x, geometry.rect.height * scale.y};
    TextDraw draw;
    draw.text = text;
    draw.size = fontSize * scale.y;
    draw.bold = bold;
    draw.color = DisplayedColor();
    // The box is upright around the mapped centre; the rotation travels separately in angle.
    draw.box = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    draw.anchor = alignment;
    draw.wrap = wrap;
    // Wrapping wins over shrinking when both are set.
    draw.shrinkToFit = shrinkToFit && !wrap;
    draw.angle = geometry.toScreen.AngleDegrees();
    draw.source = &GetGameObject();
    graphics.DrawText(draw);
}

}  // namespace engine
