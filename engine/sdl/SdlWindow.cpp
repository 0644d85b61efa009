/*
 * Opens the game's window with a fitting renderer and turns SDL's events into calls on the engine.
 * Open chooses the renderer and sets hints before starting SDL, then creates window and renderer;
 * the destructor takes them down in reverse. PumpEvents empties the event queue, passing window
 * events, key presses and pointer events on. Pointer positions go through a Letterbox from window
 * units to reference units, with the mouse as pointer 0 and fingers from 1 up.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/sdl/SdlRendererChoice.h"

namespace engine {
namespace {
// Half the reference screen, shrunk to fit a smaller desktop.
constexpr int PreferredHeight = 960;
constexpr float DesktopShare = 0.9f;
constexpr int MousePointer = 0;
constexpr int FirstFingerPointer = 1;

// Ties an SDL key to the engine's own; keys without an entry are ignored by PumpEvents.
struct KeyBinding {
    SDL_Keycode sdl;
    Key key;
};
constexpr std::array<KeyBinding, 3> Keys = {
    {{SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape}, {SDLK_F12, Key::F12}}};

// SDL falls back to these when no display answers; they are taken only when asked for by name.
const std::set<std::string> InvisibleDrivers = {"offscreen", "dummy"};

// A variable that is set but empty counts as not asked.
bool Asked() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}

// On a desktop with 800 usable rows the height is 800 * 0.9 = 720; with 1080 it would be 972, so
// the preferred 960 stands. If SDL can't tell the bounds, 960 is used as well. The width follows
// from the height, which keeps the screen's proportions.
SDL_Point WindowSize() {
    SDL_Rect usable{0, 0, 0, 0};
    int height = PreferredHeight;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::min(height, static_cast<int>(usable.h * DesktopShare));
    return {static_cast<int>(height * Screen::Width / Screen::Height), height};
}

// Paths Gpu and Asked share the second half: with index -1 SDL itself looks at SDL_RENDER_DRIVER.
// If no accelerated renderer can be made, the software one is tried, so null means that both
// failed. Each set of flags asks for target textures, which SdlImageCache needs to compose sliced
// sprites.
SDL_Renderer* MakeRenderer(SDL_Window* window, SdlRendererChoice::Path path) {
    if (path == SdlRendererChoice::Path::PlainSoftware)
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    constexpr Uint32 gpu = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, gpu)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}
}  // namespace

SdlWindow::Opened SdlWindow::Open() {
    // Comes before SDL_Init, so the child process that asks OpenGL is forked while this process
    // has no video connection open yet.
    SdlRendererChoice choice = SdlRendererChoice::OfThisMachine();
    // SDL reads it when the window's surface is first made; a value in the environment wins.
    if (choice.path == SdlRendererChoice::Path::PlainSoftware)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Textures take their scaling quality from this hint when they are created, so it has to be
    // set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return {nullptr, SDL_GetError()};
    // The driver's name is copied into a string because the message still needs it after SDL_Quit.
    if (std::string driver = SDL_GetCurrentVideoDriver(); !Asked() && InvisibleDrivers.count(driver)) {
        SDL_Quit();
        return {nullptr, "it can't be reached (SDL fell back to its '" + driver + "' driver)"};
    }
    if (TTF_Init() != 0) return {nullptr, std::string("fonts can't be drawn: ") + TTF_GetError()};
    IMG_Init(IMG_INIT_PNG);
    SDL_Point size = WindowSize();
    SDL_Window* window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return {nullptr, std::string("the window can't be opened: ") + SDL_GetError()};
    SDL_Renderer* renderer = MakeRenderer(window, choice.path);
    if (!renderer) {
        // The error is fetched before the window is destroyed, as later SDL calls may overwrite
        // it.
        std::string error = std::string("nothing can draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return {nullptr, error};
    }
    return {std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, choice.reason)), ""};
}

// Destroying the renderer frees its textures too, so caches that hold textures or fonts must be
// gone before this runs.
SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

// Uses the window's size in window units and not in pixels, because SDL reports the mouse in those
// units and the two differ on a high-density display.
Letterbox SdlWindow::PointerMapping() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return Letterbox::Fit(w, h);
}

// Fingers take the lowest pointer number free, so pointer numbers stay small.
int SdlWindow::FingerPointer(SDL_FingerID finger) {
    // A finger already down keeps its number. If fingers hold 1 and 2 and the first is lifted, the
    // next new finger gets 1 again.
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    int id = FirstFingerPointer;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers[finger] = id;
    return id;
}

// Only a window out of sight pauses the game; one behind another window, or without the keyboard,
// is still watched and keeps playing.
void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& e, Engine& engine) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            engine.SetHidden(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            engine.SetHidden(false);
            break;
        // Other window events, such as a loss of focus, leave the hidden state as it was.
        default:
            break;
    }
}

// PumpEvents passes every event through here; those that don't concern a pointer fall to the
// default and do nothing.
void SdlWindow::HandlePointer(const SDL_Event& e, Engine& engine) {
    Input& input = engine.GetInput();
    Letterbox map = PointerMapping();
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers too; the mouse copies of them are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Vec2 at = map.ToReference({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.PointerDown(MousePointer, at);
            else
                input.PointerUp(MousePointer, at);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(MousePointer, map.ToReference({static_cast<float>(e.motion.x),
                                                                 static_cast<float>(e.motion.y)}));
            return;
        case SDL_MOUSEWHEEL: {
            // Touchpads give fractions of a notch; "natural" scrolling arrives flipped.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Scroll(
                map.ToReference({static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)}),
                {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, so they are scaled first: 0.5
            // across a window 540 wide becomes 270.
            Vec2 at =
                map.ToReference({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
            int id = FingerPointer(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) input.PointerDown(id, at);
            if (e.type == SDL_FINGERMOTION) input.PointerMove(id, at);
            if (e.type == SDL_FINGERUP) {
                input.PointerUp(id, at);
                // Frees the number for the next finger, only after PointerUp has been reported
                // with it.
                fingers.erase(e.tfinger.fingerId);
            }
            return;
        }
        default:
            return;
    }
}

// A close request doesn't stop the loop, so events queued behind it still reach the engine. The
// result covers only the events taken in this call, so the caller has to act on the first false.
bool SdlWindow::PumpEvents(Engine& engine) {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window, engine);
        // Repeats from a key held down are dropped, so one press gives one KeyDown.
        if (e.type == SDL_KEYDOWN && !e.key.repeat)
            for (const KeyBinding& k : Keys)
                if (e.key.keysym.sym == k.sdl) engine.GetInput().KeyDown(k.key);
        HandlePointer(e, engine);
    }
    return open;
}

void SdlWindow::WaitForEvent(int milliseconds) {
    // With a null event SDL leaves what arrived in the queue, where PumpEvents then finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

}  // namespace engine
