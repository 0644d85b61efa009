/*
 * Draws an image as a plain quad, a 9-slice or a partial fill, in the object's local rectangle
 * mapped to the screen. DrawUi builds the shared shape from the active sprite and displayed
 * colour, then hands it to the method for the image's type. Each of those works on its own copy
 * and sets pixelScale before drawing. Sliced images without a usable border and completely filled
 * images fall back to DrawSimple.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
constexpr float RadialStart = 90;  // radial fills start at the top
constexpr float MaxConvexSweep = 180;

// Walks the four corners in order around the rectangle, pairing each with the matching corner of
// uv.
void DrawPart(Graphics& graphics, const UiGeometry& g, const ShapeDraw& shape, const Rect& part,
              const Rect& uv) {
    const std::array<Vertex, 4> corners = {{{g.toScreen.Apply(part.Min()), uv.Min()},
                                            {g.toScreen.Apply({part.Max().x, part.y}), {uv.Max().x, uv.y}},
                                            {g.toScreen.Apply(part.Max()), uv.Max()},
                                            {g.toScreen.Apply({part.x, part.Max().y}), {uv.x, uv.Max().y}}}};
    graphics.DrawShape(shape, corners);
}

// Where a ray from the centre of the unit square at that angle leaves it.
Vec2 SquareEdge(float degrees) {
    Vec2 d{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
    // Dividing by the larger component pushes the ray out to the square's side: 45 degrees gives
    // 0.707 on both axes and lands on (1, 1). Sine and cosine are never both zero, so neither is
    // m.
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return Vec2{0.5f, 0.5f} + d * (0.5f / m);
}

// The part of the unit square swept from a0 to a1 degrees counter-clockwise (at most half a turn, so
// the piece is convex): the centre, the edge points and the corners between them.
std::vector<Vec2> Sector(float a0, float a1) {
    std::vector<Vec2> points{{0.5f, 0.5f}, SquareEdge(a0)};
    // Starts at the first corner angle strictly above a0, since a0's own point is already in the
    // list. From -90 the floor gives -2, so the first corner is at -45; up to 90, the next is 45.
    for (float corner = std::floor((a0 - 45) / 90) * 90 + 135; corner < a1; corner += 90)
        points.push_back(SquareEdge(corner));
    points.push_back(SquareEdge(a1));
    return points;
}
// Reference pixels per sprite pixel when the sprite is stretched over the local rectangle r.
float StretchScale(const UiGeometry& g, const Rect& r, const Sprite* sprite) {
    // Without a sprite or with an empty one there is nothing to divide by, so the scale stays 1.
    if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return 1;
    Vec2 scale = g.toScreen.AxisScale();
    // The more stretched axis decides: a 100x100 sprite over 200x100 at scale 1 gives 2.
    return std::max(r.width * scale.x / sprite->Size().x, r.height * scale.y / sprite->Size().y);
}
}  // namespace

void Image::SetFillAmount(float value) {
    // NaN would pass both range checks in DrawFilled and reach the geometry, so it becomes an
    // empty fill.
    fillAmount = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

void Image::DrawUi(Graphics& graphics, const UiGeometry& geometry) const {
    ShapeDraw shape{ActiveSprite(), DisplayedColor(), 1, &GetGameObject()};
    switch (type) {
        case Type::Simple:
            DrawSimple(graphics, geometry, shape);
            break;
        case Type::Sliced:
            DrawSliced(graphics, geometry, shape);
            break;
        case Type::Filled:
            DrawFilled(graphics, geometry, shape);
            break;
    }
}

void Image::DrawSimple(Graphics& graphics, const UiGeometry& g, const ShapeDraw& base) const {
    ShapeDraw shape = base;
    Rect r = g.rect;
    if (preserveAspect && shape.sprite && shape.sprite->Size().x > 0 && shape.sprite->Size().y > 0) {
        Vec2 natural = shape.sprite->Size();
        // The smaller ratio makes both sides fit: a 100x50 sprite in a 200x200 rectangle takes
        // factor 2 and becomes 200x100, centred by the next line.
        Vec2 size = natural * std::min(r.width / natural.x, r.height / natural.y);
        r = {r.Center().x - size.x * 0.5f, r.Center().y - size.y * 0.5f, size.x, size.y};
    }
    shape.pixelScale = StretchScale(g, r, shape.sprite);
    DrawPart(graphics, g, shape, r, {0, 0, 1, 1});
}

void Image::DrawSliced(Graphics& graphics, const UiGeometry& g, const ShapeDraw& base) const {
    const Sprite* s = base.sprite;
    if (!s || s->GetBorder().IsZero() || s->Size().x <= 0 || s->Size().y <= 0)
        return DrawSimple(graphics, g, base);
    const Sprite::Border& b = s->GetBorder();
    Vec2 n = s->Size();
    // Converts border widths from sprite pixels to the rectangle's local units.
    float k = Sprite::ReferencePixelsPerUnit / s->PixelsPerUnit();
    const Rect& r = g.rect;
    // Borders wider than the rectangle shrink together rather than overlap.
    float fx = std::min(1.0f, r.width / std::max(1e-6f, (b.left + b.right) * k));
    // Each axis shrinks on its own: borders of 30 and 30 in a height of 40 get factor 2/3, so 20
    // each with no middle left. The tiny minimum avoids dividing by zero when an axis has no
    // border.
    float fy = std::min(1.0f, r.height / std::max(1e-6f, (b.bottom + b.top) * k));
    // Four cuts per axis, first in local units, then as fractions of the sprite. Only the local
    // cuts shrink, so a squeezed border still shows its whole strip of the sprite.
    SliceDraw slice{g.toScreen,
                    {r.x, r.x + b.left * k * fx, r.Max().x - b.right * k * fx, r.Max().x},
                    {r.y, r.y + b.bottom * k * fy, r.Max().y - b.top * k * fy, r.Max().y},
                    {0, b.left / n.x, 1 - b.right / n.x, 1},
                    {0, b.bottom / n.y, 1 - b.top / n.y, 1}};
    ShapeDraw shape = base;
    Vec2 scale = g.toScreen.AxisScale();
    shape.pixelScale = k * std::max(scale.x, scale.y);
    graphics.DrawSliced(shape, slice);
}

void Image::DrawFilled(Graphics& graphics, const UiGeometry& g, const ShapeDraw& base) const {
    if (fillAmount <= 0) return;
    if (fillAmount >= 1) return DrawSimple(graphics, g, base);
    if (fillMethod == FillMethod::Radial360) return DrawRadial(graphics, g, base);
    float f = fillAmount, from = fillFromEnd ? 1 - f : 0;
    bool across = fillMethod == FillMethod::Horizontal;
    // The same fractions cut the rectangle and the sprite, so a fill uncovers the picture instead
    // of squeezing it. A horizontal 0.25 from the end covers 0.75 to 1, or the last 50 of a width
    // of 200.
    Rect uv = across ? Rect{from, 0, f, 1} : Rect{0, from, 1, f};
    const Rect& r = g.rect;
    Rect part{r.x + uv.x * r.width, r.y + uv.y * r.height, uv.width * r.width, uv.height * r.height};
    ShapeDraw shape = base;
    // Measured on the full rectangle, because the sprite is laid out over all of it however little
    // shows.
    shape.pixelScale = StretchScale(g, r, shape.sprite);
    DrawPart(graphics, g, shape, part, uv);
}

void Image::DrawRadial(Graphics& graphics, const UiGeometry& g, const ShapeDraw& base) const {
    ShapeDraw shape = base;
    shape.pixelScale = StretchScale(g, g.rect, shape.sprite);
    float sweep = fillAmount * 360;
    // Angles grow counter-clockwise, so a clockwise fill begins its sweep short of the top and
    // ends there: 0.25 runs from 0 to 90.
    float lo = fillFromEnd ? RadialStart : RadialStart - sweep;
    float hi = lo + sweep;
    // Splits the sweep into convex pieces: 0.75 clockwise runs from -180 to 90 and is drawn as
    // -180 to 0, then 0 to 90.
    for (float a0 = lo; a0 < hi; a0 += MaxConvexSweep) {
        std::vector<Vertex> corners;
        for (Vec2 n : Sector(a0, std::min(hi, a0 + MaxConvexSweep)))
            corners.push_back({g.toScreen.Apply(g.rect.PointAt(n)), n});
        graphics.DrawShape(shape, corners);
    }
}

}  // namespace engine
