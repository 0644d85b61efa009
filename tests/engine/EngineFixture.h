#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/storage/MemoryStore.h"
#include "tests/engine/Probe.h"

namespace enginetest {

// A frame length that adds up exactly in binary, so a test can name the frame a wait ends in.
inline constexpr double FrameSeconds = 1.0 / 64;

// An engine on the headless platform with scenes built from lambdas, stepped by fixed frames.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() : engine(engine::MakeHeadlessPlatform()) {}

    // Registers the scene under name and loads it at once, as the program does at start-up.
    void Load(engine::SceneBuilder build, const std::string& name = "test") {
        engine.RegisterScene(name, std::move(build));
        engine.LoadSceneNow(name);
    }
    void Step(int frames = 1, double seconds = FrameSeconds) {
        for (int i = 0; i < frames; ++i) engine.Frame(seconds);
    }
    // A probe on a new root object of the scene being built.
    Probe* AddProbe(engine::Scene& scene, const std::string& label,
                    int awakeOrder = engine::awake_order::Default) {
        return scene.CreateObject(label)->AddComponent<Probe>(journal, label, awakeOrder);
    }
    engine::MemoryStore& Store() { return static_cast<engine::MemoryStore&>(engine.Store()); }
    // Lines of the journal that start with prefix, in order.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    size_t IndexOf(const std::string& line) const {
        for (size_t i = 0; i < journal.size(); ++i)
            if (journal[i] == line) return i;
        ADD_FAILURE() << "'" << line << "' never happened";
        return journal.size();
    }

    // Declared before the engine: components write into it while the engine tears them down.
    Journal journal;
    engine::Engine engine;
};

}  // namespace enginetest
