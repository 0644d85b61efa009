/*
 * Draws real frames through the SDL back end and checks the pixels; it is compiled only when the
 * SDL macro is defined. Shoot serves most tests: it requests a screenshot, draws one frame and
 * loads the saved PNG for Pixel to read. Shapes are given in reference pixels, 1080 x 1920 with y
 * upwards, while saved images count rows from the top and are a tenth of that size times
 * superSize.
 */
#ifdef BRASTELMOOR_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/render/Sprite.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/storage/Assets.h"

namespace {
using engine::Color;
using engine::Vec2;
using engine::Vertex;

// A hidden window on SDL's dummy driver with the software renderer: real pixels without a display.
class SdlDrawing : public ::testing::Test {
protected:
    static constexpr int Width = 108, Height = 192;  // a tenth of the reference screen

    void SetUp() override {
        // Must come before SDL_Init, which picks the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        window = SDL_CreateWindow("test", 0, 0, Width, Height, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        graphics = std::make_unique<engine::SdlGraphics>(renderer);
        graphics->clearColor = Color(0, 0, 0.5f);  // a background no drawn shape here uses
        // The process id keeps test processes running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("sdl-draw-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        previousRoot = engine::Assets::Root();
        engine::Assets::SetRoot(folder.string());
    }
    void TearDown() override {
        // Graphics goes first because it was built on the renderer, then the renderer, the window
        // and the libraries. The null checks matter because TearDown also runs after a failed
        // assertion in SetUp.
        graphics.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        engine::Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }

    static std::array<Vertex, 4> Quad(engine::Rect r, bool mirrored = false) {
        // Mirroring swaps only u: the left corners get 1 and the right ones 0, while the positions
        // stay.
        float u0 = mirrored ? 1.0f : 0.0f;
        return {{{r.Min(), {u0, 0}},
                 {{r.Max().x, r.y}, {1 - u0, 0}},
                 {r.Max(), {1 - u0, 1}},
                 {{r.x, r.Max().y}, {u0, 1}}}};
    }

    // Draws one frame and returns it as saved by the screenshot.
    SDL_Surface* Shoot(const std::function<void()>& draw, int superSize = 1) {
        std::string path = (folder / "frame.png").string();
        // Stays in place if the callback never runs, so a screenshot that was skipped fails the
        // check below.
        std::string error = "not taken";
        graphics->RequestScreenshot(path, superSize, [&](const std::string& e) { error = e; });
        graphics->BeginFrame();
        draw();
        graphics->EndFrame();
        EXPECT_EQ(error, "");
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // RGBA32 puts the bytes in the order r, g, b, a on any machine, as Pixel expects. The
        // result is null if loading failed; otherwise the caller frees it.
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        return rgba;
    }
    static SDL_Color Pixel(SDL_Surface* s, int x, int y) {
        // Rows are pitch bytes apart, which may be more than four times the width. Both x and y
        // must lie within the surface, with y counted from the top.
        const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::SdlGraphics> graphics;
    std::filesystem::path folder;
    std::string previousRoot;
};

TEST_F(SdlDrawing, ReferenceYPointsUpAndScreenshotsScale) {
    SDL_Surface* frame = Shoot(
        [&] {
            graphics->DrawShape({nullptr, {1, 0, 0, 1}, 1, nullptr}, Quad({0, 0, 540, 960}));
            graphics->DrawShape({nullptr, {0, 0, 1, 1}, 1, nullptr}, Quad({540, 960, 540, 960}));
        },
        2);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, Width * 2);
    EXPECT_EQ(frame->h, Height * 2);
    SDL_Color lowerLeft = Pixel(frame, 10, frame->h - 10), upperRight = Pixel(frame, frame->w - 10, 10);
    SDL_Color upperLeft = Pixel(frame, 10, 10);
    EXPECT_EQ(lowerLeft.r, 255);
    EXPECT_EQ(upperRight.b, 255);
    EXPECT_EQ(upperLeft.r + upperLeft.g, 0);
    // No shape covers this corner, so the clear colour shows: blue 0.5 is saved as 128.
    EXPECT_EQ(upperLeft.b, 128);
    SDL_FreeSurface(frame);
}

TEST_F(SdlDrawing, SpritesAreTintedMirroredAndClipped) {
    // Left half red, right half green.
    std::ofstream(folder / "half.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
           "<rect width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
           "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#00ff00\"/></svg>";
    auto sprite = engine::Sprite::Load("half.svg");
    SDL_Surface* frame = Shoot([&] {
        graphics->DrawShape({sprite.get(), Color::White(), 5, nullptr}, Quad({0, 1420, 500, 500}, true));
        // Reference y 0 to 500 is image rows 142 to 191, so row 100 lies outside the clip and row
        // 180 inside.
        graphics->PushClip({0, 0, 1080, 500});
        graphics->DrawShape({sprite.get(), {1, 1, 1, 1}, 5, nullptr}, Quad({0, 0, 1080, 1920}));
        graphics->PopClip();
        graphics->DrawShape({sprite.get(), {0, 0, 0, 1}, 5, nullptr}, Quad({580, 1420, 500, 500}));
    });
    ASSERT_NE(frame, nullptr);
    SDL_Color mirroredLeft = Pixel(frame, 5, 20), mirroredRight = Pixel(frame, 45, 20);
    EXPECT_GT(mirroredLeft.g, 200);
    EXPECT_LT(mirroredLeft.r, 50);
    EXPECT_GT(mirroredRight.r, 200);
    SDL_Color clippedOut = Pixel(frame, 10, 100), clippedIn = Pixel(frame, 10, 180);
    EXPECT_EQ(clippedOut.r + clippedOut.g, 0);
    EXPECT_EQ(clippedOut.b, 128);
    EXPECT_GT(clippedIn.r, 200);
    // Black rather than the blue background proves that this sprite was drawn, so PopClip did lift
    // the clip.
    SDL_Color tintedBlack = Pixel(frame, 70, 20);
    EXPECT_EQ(tintedBlack.r + tintedBlack.g + tintedBlack.b, 0);
    SDL_FreeSurface(frame);
}

TEST_F(SdlDrawing, ALineTooLongForItsBoxShrinksToItsWidthWhenAsked) {
    constexpr int SuperSize = 5;  // half the reference size, so the text has real glyphs
    const engine::Rect box{100, 900, 300, 100};
    // Rightmost column with a lit pixel, in reference pixels.
    auto rightEdge = [&](bool shrink) {
        engine::TextDraw text;
        text.text = "Next: offline income up to four hours";
        text.size = 40;
        text.color = Color::White();
        text.box = box;
        text.anchor = engine::TextAnchor::MiddleLeft;
        text.shrinkToFit = shrink;
        SDL_Surface* frame = Shoot([&] { graphics->DrawText(text); }, SuperSize);
        int right = -1;
        for (int y = 0; frame && y < frame->h; ++y)
            for (int x = 0; x < frame->w; ++x)
                if (Pixel(frame, x, y).r > 128) right = std::max(right, x);
        if (frame) SDL_FreeSurface(frame);
        // The image is 540 wide, half the reference, so columns are doubled. With no lit pixel the
        // result is -2, which fails the lower bounds below.
        return right * 2;
    };
    // The box ends at 400. Unshrunk text must pass 450; shrunk text must end between 360 and 402,
    // so shrinking much more than needed fails too.
    EXPECT_GT(rightEdge(false), box.Max().x + 50);
    const int shrunk = rightEdge(true);
    EXPECT_LE(shrunk, box.Max().x + 2);
    EXPECT_GT(shrunk, box.Max().x - 40);
}

TEST_F(SdlDrawing, ScreenshotToAnUnwritablePlaceReportsWhy) {
    std::string error;
    graphics->RequestScreenshot("/nonexistent-folder/x.png", 1, [&](const std::string& e) { error = e; });
    // An empty frame is enough: the error is reported by the time EndFrame returns.
    graphics->BeginFrame();
    graphics->EndFrame();
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
}

}  // namespace
#endif
