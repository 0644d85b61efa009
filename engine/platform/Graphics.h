#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/TextAnchor.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Sprite;

// One corner of a shape: position in reference pixels (1080 x 1920, origin lower left, y up) and
// the point of the sprite it shows (0,0 lower left, 1,1 upper right).
struct Vertex {
    Vec2 position;
    Vec2 uv;
};

// Reference pixels per sprite pixel of a drawn quad (corners in PivotQuad's order) showing a
// picture of the natural size; 1 for a picture without a size.
inline float QuadPixelScale(const std::array<Vertex, 4>& corners, Vec2 natural) {
    if (natural.x <= 0 || natural.y <= 0) return 1.0f;
    return std::max(Vec2::Distance(corners[0].position, corners[1].position) / natural.x,
                    Vec2::Distance(corners[0].position, corners[3].position) / natural.y);
}

struct ShapeDraw {
    // None: a solid shape in the colour.
    const Sprite* sprite = nullptr;
    Color color;
    // Reference pixels per sprite pixel, so that vector sprites are rasterised at the drawn size.
    float pixelScale = 1;
    // What drew it, for the headless record.
    const GameObject* source = nullptr;
};

struct TextDraw {
    std::string_view text;
    // Line height in reference pixels.
    float size = 0;
    bool bold = false;
    Color color;
    // In reference pixels; world text uses an empty box at its point.
    Rect box;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    // Break lines to the box's width.
    bool wrap = false;
    // A line wider than the box is drawn at the size that fits its width.
    bool shrinkToFit = false;
    // Counter-clockwise turn about the box's centre, in degrees.
    float angle = 0;
    const GameObject* source = nullptr;
};

// A 9-sliced sprite: the sprite's grid (us, vs, from its lower left) stretched over the rectangle's grid
// (xs, ys, in the local frame of toScreen). Parts of zero size are skipped.
struct SliceDraw {
    Affine2D toScreen;
    std::array<float, 4> xs, ys, us, vs;
};

// The drawing device. The engine draws each frame in back-to-front order between BeginFrame and
// EndFrame, in reference pixels; the backend maps them to its window.
class Graphics {
public:
    using ScreenshotDone = std::function<void(const std::string& error)>;

    virtual ~Graphics() = default;
    virtual void BeginFrame() = 0;
    // A convex polygon, its corners in order (a quad is lower left, lower right, upper right, upper left).
    virtual void DrawShape(const ShapeDraw& shape, std::span<const Vertex> corners) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    // As nine shapes, unless the device has a quicker way.
    virtual void DrawSliced(const ShapeDraw& shape, const SliceDraw& slice);
    // Later shapes are cut to the rectangle (and to any clip already pushed) until the matching PopClip.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    // Saves the next drawn frame as a PNG at superSize times the drawn resolution; done gets an empty
    // error on success.
    virtual void RequestScreenshot(const std::string& path, int superSize, ScreenshotDone done) = 0;
};

}  // namespace engine
