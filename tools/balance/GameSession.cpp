/*
 * Runs the game without a screen on a save file: the constructor builds the engine and loads the
 * game scene, Step moves clock and engine together, and the gestures send pointer events and step
 * the frames they need. The clock moves in Step alone, so game time does not depend on how fast
 * the machine is.
 */
#include "tools/balance/GameSession.h"

#include <stdexcept>

#include "engine/core/Camera.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/math/Random.h"
#include "engine/render/Presentation.h"
#include "engine/storage/SqliteStore.h"
#include "scenes/GameScenes.h"

namespace balance {
namespace {
constexpr int DragMoves = 10;
}

GameSession::GameSession(const std::string& storePath, engine::DateTime startTime, int seed)
    : start(startTime) {
    auto opened = engine::SqliteStore::Open(storePath);
    if (!opened.store) throw std::runtime_error(opened.error);
    engine::Platform platform = engine::MakeHeadlessPlatform(std::move(opened.store));
    // Nothing is looked at, so nothing is drawn: the run is about the game's state.
    platform.graphics.reset();
    static_cast<engine::HeadlessClock&>(*platform.clock).Set(start);
    engine = std::make_unique<engine::Engine>(std::move(platform));
    engine::Presentation::Attach(*engine);
    game::RegisterScenes(*engine);
    // Seeded before the scene loads, so that draws made while loading already follow the seed.
    engine::Random::InitState(seed);
    engine->LoadSceneNow(game::GameSceneName);
}

GameSession::~GameSession() {
    engine->Quit();
}

void GameSession::Step(int count) {
    auto& clock = static_cast<engine::HeadlessClock&>(*engine->GetPlatform().clock);
    for (int i = 0; i < count; ++i) {
        ++frames;
        // Counted from the start: a date-time adds whole milliseconds, and 1/60 s is none.
        clock.Set(start.AddSeconds(static_cast<double>(frames) * Frame));
        engine->Frame(Frame);
    }
}

void GameSession::Tap(engine::Vec2 at) {
    engine->GetInput().PointerDown(1, at);
    engine->GetInput().PointerUp(1, at);
    Step();
}

// Takes 12 frames: the press, ten moves, the release. From x = 0 to 100 the moves land on 10, 20
// and so on up to 100, so the pointer is on the target before it lets go.
void GameSession::Drag(engine::Vec2 from, engine::Vec2 to) {
    engine->GetInput().PointerDown(1, from);
    Step();
    for (int m = 1; m <= DragMoves; ++m) {
        engine->GetInput().PointerMove(1, from + (to - from) * (static_cast<float>(m) / DragMoves));
        Step();
    }
    engine->GetInput().PointerUp(1, to);
    Step();
}

engine::Vec2 GameSession::ScreenOfWorld(engine::Vec3 world) const {
    return engine::Camera::Main()->WorldToScreenPoint(world);
}

}  // namespace balance
