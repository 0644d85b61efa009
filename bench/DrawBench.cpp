// Drawing one frame of a busy game screen with SDL's software renderer at 720 x 1280: 300 world
// sprites, 50 world texts and a full interface (top bar, strip, navigation bar, an open window).
// Runs on SDL's dummy video driver, so it needs no display.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "bench/SoftwareWindow.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
using engine::Rect;
using engine::Sprite;

constexpr int WindowWidth = 720, WindowHeight = 1280;
// Sprites counts the background too, so BuildWorld adds 299 units to it. Units is how many levels
// the unit pictures and the level texts cycle through.
constexpr int Sprites = 300, WorldTexts = 50, Units = 30;
constexpr int WarmUpFrames = 30;
constexpr double FrameSeconds = 1.0 / 60;

// Levels below 10 get a leading zero: 7 gives units/unit_07_idle1.svg, 12 gives
// units/unit_12_idle1.svg.
std::string UnitPath(int level) {
    return std::string("units/unit_") + (level < 10 ? "0" : "") + std::to_string(level) + "_idle1.svg";
}

// The rect is measured from the parent's own corner, not the screen's. The new object is returned
// so that callers can hang a label, a button or further elements on it.
engine::GameObject* Element(engine::GameObject* parent, Rect r, const std::string& sprite,
                            Sprite::Border border = {}) {
    auto* o = parent->CreateChild("element");
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->Place({0, 0}, r.Min(), r.Size());
    rt->pivot = {0, 0};
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = Sprite::Load(sprite, border);
    // The border alone picks the type: icons pass none and stay Simple, pills and panels pass one
    // and become Sliced.
    image->type = border.IsZero() ? engine::Image::Type::Simple : engine::Image::Type::Sliced;
    return o;
}

void Label(engine::GameObject* parent, const std::string& text, float size) {
    auto* o = parent->CreateChild("label");
    o->AddComponent<engine::RectTransform>()->Stretch();
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = true;
}

void BuildWorld(engine::Scene& scene) {
    scene.CreateObject("Main Camera")
        ->AddComponent<engine::Camera>()
        ->GetTransform()
        .SetLocalPosition({0, 0, -10});
    auto* bg = scene.CreateObject("bg")->AddComponent<engine::SpriteRenderer>();
    bg->sprite = Sprite::Load("backgrounds/game_bg.svg");
    bg->sortingLayerName = "Background";
    // Starts at 1 because the background is already the first of the sprites.
    for (int i = 1; i < Sprites; ++i) {
        auto* r = scene.CreateObject("unit")->AddComponent<engine::SpriteRenderer>();
        r->sprite = Sprite::Load(UnitPath(1 + i % Units));
        // Orders run from 0 to 6, which keeps every unit below the level texts at 8.
        r->sortingOrder = i % 7;
        // Ten columns one unit apart, rows 0.6 apart. For i = 123 the picture is level 4, the
        // order 4 and the place x = -1.5, y = -8.5 + 12 * 0.6 = -1.3.
        r->GetTransform().SetLocalPosition(
            {-4.5f + static_cast<float>(i % 10), -8.5f + static_cast<float>(i / 10) * 0.6f, 0});
    }
    for (int i = 0; i < WorldTexts; ++i) {
        auto* t = scene.CreateObject("level")->AddComponent<engine::TextMesh>();
        t->text = std::to_string(1 + i % Units);
        t->fontSize = 34;
        t->bold = true;
        t->sortingOrder = 8;
        // The same ten columns, but only five rows, at y = -8, -5, -2, 1 and 4.
        t->GetTransform().SetLocalPosition(
            {-4.5f + static_cast<float>(i % 10), -8 + static_cast<float>(i / 10) * 3, 0});
    }
}

// Coordinates are in the 1080 x 1920 reference space, not in window pixels: the navigation bar is
// 1080 wide although the window has 720.
void BuildInterface(engine::Scene& scene) {
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Sprite::Border pill{36, 36, 36, 36};
    Element(canvas, {20, 1800, 110, 110}, "ui/icon_star.svg");
    Element(canvas, {120, 1834, 250, 44}, "ui/bar_bg.svg", {22, 22, 22, 22});
    Label(Element(canvas, {400, 1819, 320, 72}, "ui/counter.svg", pill), "1.25M", 44);
    Label(Element(canvas, {750, 1819, 210, 72}, "ui/counter.svg", pill), "340", 44);
    Element(canvas, {16, 328, 1048, 114}, "ui/strip.svg", {56, 56, 40, 50});
    auto* buy = Element(canvas, {246, 336, 440, 100}, "ui/button.svg", {44, 44, 40, 54});
    buy->AddComponent<engine::Button>();
    Label(buy, "Купить 1.5K", 48);
    Element(canvas, {0, 150, 1080, 170}, "ui/navbar.svg");
    for (int i = 0; i < 5; ++i) {
        // Five tabs share the 1080 width, 216 each. A 200 wide tab leaves 8 on both sides, and the
        // 96 wide icon at 60 has its middle at 108, the middle of the slot.
        float x = 216.0f * static_cast<float>(i);
        Element(canvas, {x + 8, 157, 200, 150}, i == 2 ? "ui/tab_selected.svg" : "ui/tab.svg");
        Element(canvas, {x + 60, 198, 96, 96}, "ui/icon_tank.svg");
    }
    auto* window = Element(canvas, {40, 300, 1000, 1340}, "ui/panel.svg", {56, 56, 56, 66});
    Label(Element(window, {60, 1260, 880, 120}, "ui/panel_header.svg", {56, 56, 40, 50}), "Магазин", 64);
    for (int row = 0; row < 6; ++row) {
        // Relative to the window: rows go down from 1080 to 250 in steps of 166, which is the 150
        // height plus a gap of 16.
        auto* inset = Element(window, {40, 1080 - 166.0f * static_cast<float>(row), 920, 150},
                              "ui/panel_inset.svg", pill);
        Label(Element(inset, {620, 20, 280, 110}, "ui/button.svg", {44, 44, 40, 54}), "12.5K", 48);
        Element(inset, {20, 27, 96, 96}, UnitPath(1 + row));
    }
}

// Seconds and nanoseconds joined into milliseconds: 2 s and 500000000 ns give 2500. The starting
// point depends on the clock, so only differences between two readings of the same clock mean
// anything.
double Millis(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Taken by value because nth_element reorders the list. An even count yields the upper of the two
// middle values, index 2 of 4. The list must not be empty; the timed loop adds at least one value
// before this is called.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_DrawBusyFrameSoftware(benchmark::State& state) {
    SoftwareWindow screen(WindowWidth, WindowHeight);
    if (!screen.error.empty()) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    {
        engine::Platform platform = engine::MakeHeadlessPlatform();
        // Replaces the headless graphics with ones that draw through the screen's renderer, so
        // screen has to outlive the engine that takes this platform over.
        platform.graphics = std::make_unique<engine::SdlGraphics>(screen.renderer);
        engine::Engine engine(std::move(platform));
        engine::Presentation::Attach(engine);
        engine.RegisterScene("busy", [](engine::Scene& s) {
            BuildWorld(s);
            BuildInterface(s);
        });
        engine.LoadSceneNow("busy");
        // Half a second of game time runs untimed, so that work done only in the first frames
        // stays out of the medians.
        for (int i = 0; i < WarmUpFrames; ++i) engine.Frame(FrameSeconds);
        // Wall time and the thread's own processor time: on a busy machine the second shows what
        // drawing costs, the first what waiting for the processor adds.
        std::vector<double> wall, cpu;
        for (auto _ : state) {
            double w0 = Millis(CLOCK_MONOTONIC), c0 = Millis(CLOCK_THREAD_CPUTIME_ID);
            engine.Frame(FrameSeconds);
            wall.push_back(Millis(CLOCK_MONOTONIC) - w0);
            cpu.push_back(Millis(CLOCK_THREAD_CPUTIME_ID) - c0);
        }
        // Medians keep a few interrupted frames from shifting the result, as they would shift a
        // mean.
        state.counters["median_ms"] = Median(wall);
        state.counters["median_cpu_ms"] = Median(cpu);
    }
}
// The library may call the function several times while it looks for an iteration count that fills
// two seconds; each call builds its own window, scene and lists.
BENCHMARK(BM_DrawBusyFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
