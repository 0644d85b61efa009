#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/DateTime.h"
#include "engine/math/Vector.h"

namespace balance {

// One run of the game on the save file, headless and undrawn, with a clock that moves by the frame
// and by nothing else: from the session's start time, 60 frames to the second.
class GameSession {
public:
    static constexpr double Frame = 1.0 / 60;
    static constexpr int FramesPerSecond = 60;

    // seed starts the game's random draws, so a run can be repeated.
    GameSession(const std::string& storePath, engine::DateTime start, int seed);
    // Quits the game cleanly, as a player closing it does.
    ~GameSession();

    void Step(int frames = 1);
    double SecondsPlayed() const { return static_cast<double>(frames) * Frame; }
    engine::Engine& Engine() { return *engine; }

    // Pointer gestures through the engine's input, one event a frame, like a finger.
    void Tap(engine::Vec2 at);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    engine::Vec2 ScreenOfWorld(engine::Vec3 world) const;

private:
    engine::DateTime start;
    long frames = 0;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace balance
