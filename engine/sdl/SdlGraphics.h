#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/Graphics.h"
#include "engine/render/Letterbox.h"
#include "engine/sdl/SdlImageCache.h"
#include "engine/sdl/SdlTextCache.h"

namespace engine {

// Draws through an SDL renderer into the letterboxed picture of its window.
class SdlGraphics : public Graphics {
public:
    // Behind everything the scene draws; the bars around the picture are black.
    Color clearColor = Color::FromHex(0x1E2A3A);

    explicit SdlGraphics(SDL_Renderer* renderer);
    ~SdlGraphics() override;

    void BeginFrame() override;
    void DrawShape(const ShapeDraw& shape, std::span<const Vertex> corners) override;
    void DrawText(const TextDraw& text) override;
    // An upright slice drawn at a steady size is composed once and then copied whole.
    void DrawSliced(const ShapeDraw& shape, const SliceDraw& slice) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    void RequestScreenshot(const std::string& path, int superSize, ScreenshotDone done) override;

private:
    struct Screenshot {
        std::string path;
        int superSize;
        ScreenshotDone done;
    };
    Vec2 ToWindow(Vec2 reference) const { return mapping.ToWindow(reference); }
    void ApplyClip();
    static bool AxisAligned(std::span<const Vertex> corners);
    void FillBars(int width, int height);
    void FillQuad(const SDL_Color& tint, std::span<const Vertex> corners);
    void DrawQuad(const SdlImageCache::Texture& texture, std::span<const Vertex> corners);
    void DrawPolygon(SDL_Texture* texture, const SDL_Color& tint, std::span<const Vertex> corners);
    bool BeginCapture();
    void FinishCapture();

    SDL_Renderer* renderer;
    SdlImageCache images;
    SdlTextCache texts;
    Letterbox mapping;
    SDL_Rect viewport{};
    std::vector<SDL_Rect> clips;
    std::vector<Screenshot> pending;
    SDL_Texture* capture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
