#pragma once
#include <string>
#include <vector>

#include "engine/platform/Graphics.h"

namespace engine {

// What one draw asked for, kept by the headless device in drawing order.
struct DrawCall {
    enum class Kind { Shape, Text };
    Kind kind = Kind::Shape;
    // Name of the object that drew it.
    std::string source;
    // Path of the sprite, empty for a solid shape or a text.
    std::string sprite;
    Color color;
    std::vector<Vertex> corners;
    float pixelScale = 1;
    std::string text;
    float size = 0;
    bool bold = false;
    Rect box;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float angle = 0;
    // The clip in force (the whole screen when none).
    Rect clip;

    // The smallest rectangle around the corners (the box for a text).
    Rect Bounds() const;
};

// A drawing device with no pixels: it records the calls of each frame so that tests can check
// order, sorting, colours, fills and positions.
class HeadlessGraphics : public Graphics {
public:
    struct Screenshot {
        std::string path;
        int superSize = 1;
    };

    void BeginFrame() override;
    void DrawShape(const ShapeDraw& shape, std::span<const Vertex> corners) override;
    void DrawText(const TextDraw& text) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    void RequestScreenshot(const std::string& path, int superSize, ScreenshotDone done) override;

    // The calls of the last frame drawn.
    const std::vector<DrawCall>& Calls() const { return last; }
    // The first call of the last frame made by the object of that name, or null.
    const DrawCall* Find(const std::string& source) const;
    // Its position in the last frame's drawing order, or -1.
    int IndexOf(const std::string& source) const;
    // Screenshots taken, in order.
    const std::vector<Screenshot>& Screenshots() const { return taken; }

private:
    Rect CurrentClip() const;

    std::vector<DrawCall> current, last;
    std::vector<Rect> clips;
    std::vector<std::pair<Screenshot, ScreenshotDone>> pending;
    std::vector<Screenshot> taken;
};

}  // namespace engine
