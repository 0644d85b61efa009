/*
 * Draws one text at the object's screen position, following the camera's zoom and only the
 * object's turn about z.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {

void TextMesh::Draw(const WorldView& view) const {
    if (text.empty()) return;
    const Transform& t = GetTransform();
    Vec2 at = view.ToScreen(t.Position());
    float zoom = view.PixelsPerUnit() / Sprite::ReferencePixelsPerUnit;
    TextDraw draw;
    draw.text = text;
    // The absolute value keeps the size positive under a mirrored scale: size 40 with scale y -2
    // and zoom 1 gives 80.
    draw.size = fontSize * std::fabs(t.LossyScale().y) * zoom;
    draw.bold = bold;
    draw.color = color;
    draw.box = {at.x, at.y, 0, 0};
    draw.anchor = anchor;
    draw.angle = t.EulerAngles().z;
    draw.source = &GetGameObject();
    view.GetGraphics().DrawText(draw);
}

}  // namespace engine
