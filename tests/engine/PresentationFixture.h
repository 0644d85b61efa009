/*
 * Gives tests an engine on headless graphics and audio that they step by hand and inspect
 * afterwards. The constructor points the shared asset root at a fresh temporary folder and
 * attaches presentation; a test then calls Build, drives time and input through Step and Tap, and
 * reads the outcome from Graphics or Audio. The destructor puts the old root back and deletes the
 * folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessGraphics.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Presentation.h"
#include "engine/storage/Assets.h"

// A headless engine with a scene built from a lambda, a main camera at the origin and an asset folder
// of small test pictures. Frames run at a fixed 60 per second.
class PresentationTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    PresentationTest() : folder(std::filesystem::temp_directory_path() / ("present-" + UniqueName())) {
        std::filesystem::create_directories(folder);
        // Saved before SetRoot replaces it, so that the destructor can restore it for the next
        // test in this process.
        previousRoot = engine::Assets::Root();
        engine::Assets::SetRoot(folder.string());
        WriteSvg("box.svg", 200, 100);
        WriteSvg("square.svg", 100, 100);
        engine::Presentation::Attach(engine);
    }
    // The body runs before the members are destroyed, so the engine goes away after the root is
    // restored and the folder deleted.
    ~PresentationTest() override {
        engine::Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }

    void WriteSvg(const std::string& name, int w, int h) {
        std::ofstream(folder / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w
                                     << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << " " << h
                                     << "\"><rect width=\"" << w << "\" height=\"" << h
                                     << "\" fill=\"#fff\"/></svg>";
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // Builds the scene (with a camera) and loads it at once.
    void Build(const std::function<void(engine::Scene&)>& builder) {
        // The builder is captured by copy because the registered scene outlives this call;
        // whatever the builder itself captured by reference must live as long as the scene can be
        // loaded.
        engine.RegisterScene("test", [builder](engine::Scene& scene) {
            scene.CreateObject("Main Camera")
                ->AddComponent<engine::Camera>()
                ->GetTransform()
                .SetLocalPosition({0, 0, -10});
            builder(scene);
        });
        engine.LoadSceneNow("test");
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(Frame);
    }
    engine::GameObject* Find(const std::string& name) { return engine.FindObject(name); }

    // The cast is unchecked and holds because the engine member is made with the headless
    // platform.
    engine::HeadlessGraphics& Graphics() {
        return static_cast<engine::HeadlessGraphics&>(*engine.GetPlatform().graphics);
    }
    engine::HeadlessAudio& Audio() {
        return static_cast<engine::HeadlessAudio&>(*engine.GetPlatform().audio);
    }
    engine::Input& Pointer() { return engine.GetInput(); }

    // Presses and releases at a point, one frame each.
    void Tap(engine::Vec2 at, int pointer = 1) {
        Pointer().PointerDown(pointer, at);
        Step();
        Pointer().PointerUp(pointer, at);
        Step();
    }

    std::filesystem::path folder;
    engine::Engine engine{engine::MakeHeadlessPlatform()};

private:
    // The process id keeps test processes running side by side apart, and the counter separates
    // fixtures within one process: process 412 gives 412-1, then 412-2.
    static std::string UniqueName() {
        static int counter = 0;
        return std::to_string(::getpid()) + "-" + std::to_string(++counter);
    }
    std::string previousRoot;
};
