/*
 * Checks how window events reach the engine's pause state. A test queues SDL window events with
 * Say(), and the next Play() lets the window pump them into the engine before each frame. The
 * outcome is read from engine.Hidden(), the probe's update count and the journal of its callbacks.
 * Losing focus must leave the game running, while minimising or hiding must pause it once.
 */
#ifdef BRASTELMOOR_HAVE_SDL
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlWindow.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/sdl/ScopedEnvironment.h"

namespace {
using enginetest::EngineFixture;
using enginetest::Journal;
using enginetest::Probe;
using enginetest::ScopedEnvironment;

// The real window on SDL's dummy driver, handing the window system's news to a headless engine.
class SdlWindowEvents : public EngineFixture {
protected:
    void SetUp() override {
        auto opened = engine::SdlWindow::Open();
        ASSERT_NE(opened.window, nullptr) << opened.error;
        window = std::move(opened.window);
        Load([&](engine::Scene& s) { probe = AddProbe(s, "p"); });
        // One frame runs before the journal is cleared, so each test sees only the lines its own
        // events cause.
        Play(1);
        journal.clear();
    }
    void TearDown() override { window.reset(); }

    // Only queues the event; nothing reacts until the next Play() pumps it. SDL_PushEvent returns
    // 1 when the event was queued, 0 when a filter dropped it and a negative number on error.
    void Say(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Frames as the program's loop runs them: the window's news first.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(window->PumpEvents(engine));
            engine.Frame(enginetest::FrameSeconds);
        }
    }

    // Must be a member declared before window: it is then set before SetUp opens the window and
    // outlives it.
    ScopedEnvironment dummy{{"SDL_VIDEODRIVER", "dummy"}};
    std::unique_ptr<engine::SdlWindow> window;
    Probe* probe = nullptr;
};

TEST_F(SdlWindowEvents, AWindowThatLostFocusKeepsPlayingUnpaused) {
    const int updates = probe->updates;
    Say(SDL_WINDOWEVENT_FOCUS_LOST);
    Play(30);
    Say(SDL_WINDOWEVENT_FOCUS_GAINED);
    Play(1);
    EXPECT_FALSE(engine.Hidden());
    // All 30 unfocused frames count, plus the one after focus returns: 31.
    EXPECT_EQ(probe->updates, updates + 31);
    EXPECT_TRUE(Lines("p.Pause").empty());
    EXPECT_TRUE(Lines("p.Resume").empty());
}

TEST_F(SdlWindowEvents, AMinimisedWindowPausesAndStopsUntilRestored) {
    const int updates = probe->updates;
    Say(SDL_WINDOWEVENT_FOCUS_LOST);
    Say(SDL_WINDOWEVENT_MINIMIZED);
    Play(30);
    EXPECT_TRUE(engine.Hidden());
    // Thirty frames run while minimised, yet none may reach the probe.
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(Lines("p.Pause").size(), 1u);

    Say(SDL_WINDOWEVENT_RESTORED);
    Say(SDL_WINDOWEVENT_FOCUS_GAINED);
    Play(1);
    EXPECT_FALSE(engine.Hidden());
    EXPECT_EQ(probe->updates, updates + 1);
    EXPECT_EQ(Lines("p.Pause").size(), 1u);
    EXPECT_EQ(Lines("p.Resume").size(), 1u);
}

// X11 reports an unmapped window as hidden, then minimised, and a mapped one as shown.
TEST_F(SdlWindowEvents, AHiddenWindowCountsAsMinimisedAndShownAgainAsRestored) {
    Say(SDL_WINDOWEVENT_HIDDEN);
    Say(SDL_WINDOWEVENT_MINIMIZED);
    Play(1);
    EXPECT_TRUE(engine.Hidden());
    Say(SDL_WINDOWEVENT_SHOWN);
    Play(1);
    EXPECT_FALSE(engine.Hidden());
    // The journal is compared whole: two hiding events give one pause, the hidden frame gives no
    // update, and the resume comes before the update in the same frame.
    EXPECT_EQ(journal, (Journal{"p.Pause", "p.Resume", "p.Update", "p.LateUpdate"}));
}

}  // namespace
#endif
