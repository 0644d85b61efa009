/*
 * Checks the display and the assets, opens the window, builds the desktop platform round it and
 * plays the session. The setup checks come first and return ExitBadSetup. Run then steps the
 * frames, pumping events before each one, and learns through a callback how the screenshot went.
 * After Quit, the screenshot and the store's last commit settle the exit status.
 */
#include "app/WindowedRun.h"

#include <cstdlib>
#include <iostream>

#include "app/AppScenes.h"
#include "app/ExitCodes.h"
#include "app/SceneAssets.h"
#include "app/SessionEnd.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/desktop/AnalyticsLog.h"
#include "engine/desktop/DesktopAdverts.h"
#include "engine/desktop/LocalClock.h"
#include "engine/desktop/SharingToFolder.h"
#include "engine/render/Presentation.h"
#include "engine/sdl/SdlAssetCheck.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlWindow.h"

namespace game {
namespace {
constexpr double FrameSeconds = 1.0 / 60.0;
// A hidden window still looks for a quit now and then, whatever the event queue does.
constexpr int HiddenWaitMilliseconds = 250;
constexpr const char* HeadlessHint =
    "Run it with --headless (add --frames N for a scripted run), or start it under xvfb-run.\n";

// A variable set to an empty text counts as not set.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL's dummy and offscreen drivers need no display.
std::string DisplayProblem() {
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER")) return "";
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so no window can be opened.\n";
}

std::string DisplayName() {
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "SDL_VIDEODRIVER"})
        if (Set(name)) return std::string(name) + "=" + std::getenv(name);
    return "none";
}

double Seconds() {
    // The counter's starting point is arbitrary, so only the difference between two calls means
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

// Sleeps out what is left of a sixtieth of a second since start.
void Pace(double start) {
    double left = FrameSeconds - (Seconds() - start);
    // With 5 ms used, about 11.67 ms are left and the cast asks for 11, so the request is never
    // longer than the time left. A frame that overran doesn't sleep.
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// Holds references, so the options, window, engine and graphics must outlive it. The screenshot
// callback keeps this, so a Run must stay in place while a request is pending.
struct Run {
    const Options& options;
    engine::SdlWindow& window;
    engine::Engine& engine;
    engine::Graphics& graphics;
    std::string screenshotError;
    bool screenshotTaken = false;

    // With --frames 3 this is true for i = 2; with no frame count it is never true.
    bool LastFrame(int i) const { return options.frames >= 0 && i == options.frames - 1; }

    void RequestScreenshot() {
        // The flag tells a callback that came from one that never did; an empty error then means
        // the file was saved.
        graphics.RequestScreenshot(options.screenshot, 1, [this](const std::string& error) {
            screenshotTaken = true;
            screenshotError = error;
        });
    }

    // A scripted run (--frames) steps exactly a sixtieth of a second per frame, so its frames repeat.
    // A hidden window draws nothing: the loop sleeps until the window system has news, and the
    // first frame back is an ordinary one, since the game was not running meanwhile.
    void Loop() {
        double last = Seconds();
        bool fresh = true;
        // i moves on only after a drawn frame, so waiting while hidden uses up none of the
        // --frames count.
        for (int i = 0; options.frames < 0 || i < options.frames;) {
            double start = Seconds();
            if (!window.PumpEvents(engine) || engine.GetPlatform().system->QuitRequested()) break;
            if (engine.Hidden()) {
                window.WaitForEvent(HiddenWaitMilliseconds);
                fresh = true;
                continue;
            }
            // Asked for before Frame, since it is the coming frame that has to be saved.
            if (LastFrame(i) && !options.screenshot.empty()) RequestScreenshot();
            // The measured step runs from the previous frame's start to this one's. After ten
            // hidden seconds last is stale, and fresh makes the step a sixtieth of a second
            // instead of ten.
            engine.Frame(options.frames >= 0 || fresh ? FrameSeconds : start - last);
            last = start;
            fresh = false;
            if (!LastFrame(i)) Pace(start);
            ++i;
        }
    }
};
}  // namespace

int RunWindowed(const Options& given, std::unique_ptr<engine::KeyValueStore> store,
                const std::string& dataFolder) {
    Options options = given;
    // A screenshot without --frames means one frame; left at -1, LastFrame would never hold and
    // nothing would be requested.
    if (!options.screenshot.empty() && options.frames < 0) options.frames = 1;
    if (std::string problem = DisplayProblem(); !problem.empty()) {
        std::cerr << "brastelmoor: " << problem << HeadlessHint;
        return ExitBadSetup;
    }
    std::string assets = SceneAssets::Verify(
        ReachableScenes(options), {engine::SdlTextCache::RegularFont, engine::SdlTextCache::BoldFont},
        &engine::SdlAssetCheck::Check);
    if (!assets.empty()) {
        std::cerr << "brastelmoor: " << assets << "\n";
        return ExitBadSetup;
    }
    auto opened = engine::SdlWindow::Open();
    if (!opened.window) {
        std::cerr << "brastelmoor: the display (" << DisplayName() << ") can't be used: " << opened.error
                  << "\n"
                  << HeadlessHint;
        return ExitBadSetup;
    }
    // opened keeps owning the window and outlives the engine's block below, so the renderer is
    // still there while the engine and its graphics are torn down.
    engine::SdlWindow& window = *opened.window;
    engine::Log::Info("Drawing with the '" + window.RendererName() + "' renderer" + window.RendererReason());

    engine::Platform platform;
    platform.store = std::move(store);
    platform.clock = std::make_unique<engine::LocalClock>();
    platform.system = std::make_unique<engine::SdlSystem>(dataFolder, options.lang);
    platform.graphics = std::make_unique<engine::SdlGraphics>(window.Renderer());
    platform.audio = std::make_unique<engine::SdlAudio>();
    platform.adverts = std::make_unique<engine::DesktopAdverts>();
    platform.sharing = std::make_unique<engine::SharingToFolder>(dataFolder);
    platform.analytics = std::make_unique<engine::AnalyticsLog>();
    // Taken before the platform moves into the engine: only the pointer changes hands, so the
    // reference stays good.
    engine::Graphics& graphics = *platform.graphics;

    int status = ExitOk;
    {
        engine::Engine engine(std::move(platform));
        RegisterAppScenes(engine);
        engine::Presentation::Attach(engine);
        // Here, after any trial builds of the scenes, so that the game's first draws are the seed's.
        SeedRandomDraws(options);
        engine.LoadScene(options.scene);
        Run run{options, window, engine, graphics, "", false};
        run.Loop();
        engine.Quit();
        // If the window closes before the last frame, the request is never made, and that counts
        // as a failure just as a write error does.
        if (!options.screenshot.empty() && (!run.screenshotTaken || !run.screenshotError.empty())) {
            std::cerr << "brastelmoor: the screenshot was not saved: "
                      << (run.screenshotTaken ? run.screenshotError : "the window closed first") << "\n";
            status = ExitFailed;
        }
        status = SessionEndStatus(*engine.GetPlatform().store, status);
    }
    return status;
}

}  // namespace game
