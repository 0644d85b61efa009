#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Presentation.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameData.h"
#include "scenes/GameScenes.h"

namespace scenetest {

// The real scenes of the game from data/, headless, stepped at 60 frames per second; the player taps
// interface objects by name.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;
    static constexpr int DragMoves = 10;
    // Long enough for a window transition of the shell to play out.
    static constexpr int TransitionFrames = 32;

    GameFixture() : engine(engine::MakeHeadlessPlatform()) {
        engine::Presentation::Attach(engine);
        game::RegisterScenes(engine);
    }

    void Open(const std::string& scene) {
        engine.LoadScene(scene);
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(Frame);
    }
    // The game scene once its loading overlay has gone; the store can be seeded before.
    void OpenGame() {
        Open(game::GameSceneName);
        Step(static_cast<int>(game::GameData::Load(game::DataFolder())->start.loadingDuration / Frame) + 5);
        ASSERT_EQ(Find("LoadingOverlay"), nullptr);
    }
    engine::GameObject* Find(const std::string& name) { return engine.FindObject(name); }
    // The middle of an interface object on the screen.
    static engine::Vec2 Centre(const engine::GameObject& o) {
        return o.GetComponent<engine::RectTransform>()->ScreenGeometry().Bounds().Center();
    }
    // Presses and releases over the middle of the interface object, then lets frames pass.
    void TapObject(const engine::GameObject* o, int frames = 1) {
        ASSERT_NE(o, nullptr);
        const engine::Vec2 at = Centre(*o);
        engine.GetInput().PointerDown(1, at);
        engine.GetInput().PointerUp(1, at);
        Step(frames);
    }
    // A finger pressed at from, moved to `to` in ten steps a frame apart, lifted, then frames pass.
    void Drag(engine::Vec2 from, engine::Vec2 to, int framesAfter = 1) {
        engine.GetInput().PointerDown(1, from);
        Step();
        for (int m = 1; m <= DragMoves; ++m) {
            engine.GetInput().PointerMove(1, from + (to - from) * (static_cast<float>(m) / DragMoves));
            Step();
        }
        engine.GetInput().PointerUp(1, to);
        Step(framesAfter);
    }
    void Tap(const std::string& name, int frames = 1) {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        TapObject(o, frames);
    }
    engine::MemoryStore& Store() { return static_cast<engine::MemoryStore&>(engine.Store()); }
    engine::HeadlessSystem& System() {
        return static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system);
    }

    engine::Engine engine;
};

}  // namespace scenetest
