#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/MemoryStore.h"
#include "engine/Presentation.h"
#include "engine/RectTransform.h"
#include "engine/headless/HeadlessPlatform.h"
#include "scenes/GameScenes.h"

namespace scenetest {

// The real scenes of the game from data/, headless, stepped at 60 frames per second; the player taps
// interface objects by name.
class GameFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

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
    engine::GameObject* Find(const std::string& name) { return engine.FindObject(name); }
    // Presses and releases over the middle of the named interface object, then lets a frame pass.
    void Tap(const std::string& name) {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name << " is not shown";
        engine::Vec2 at = o->GetComponent<engine::RectTransform>()->ScreenGeometry().Bounds().Center();
        engine.GetInput().PointerDown(1, at);
        engine.GetInput().PointerUp(1, at);
        Step();
    }
    engine::MemoryStore& Store() { return static_cast<engine::MemoryStore&>(engine.Store()); }
    engine::HeadlessSystem& System() {
        return static_cast<engine::HeadlessSystem&>(*engine.GetPlatform().system);
    }

    engine::Engine engine;
};

}  // namespace scenetest
