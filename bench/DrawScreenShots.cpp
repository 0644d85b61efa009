// Not a benchmark: draws the game scene with the settings window open (music off) and then with a toast up,
// with SDL's software renderer on its dummy driver, and saves both as PNG for docs/.
//
//   build/bench/DrawScreenShots OUT_FOLDER [ru|en]
#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>
#include <string>

#include "bench/SoftwareWindow.h"
#include "core/LocalizationBase.h"
#include "core/TextKeys.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Presentation.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Button.h"
#include "scenes/GameData.h"
#include "scenes/GameScenes.h"
#include "services/Notifications.h"

namespace {
// Half the reference screen: small files that still show every label.
constexpr int Width = 540, Height = 960;
constexpr double FrameSeconds = 1.0 / 60;
// The toast has finished rising by then.
constexpr int ToastFrames = 20;
// The window switcher's wipe, played out.
constexpr int TransitionFrames = 32;

void Frames(engine::Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(FrameSeconds);
}

// Draws one more frame and saves it; false when the picture could not be written.
bool Shoot(engine::Engine& engine, const std::string& path) {
    std::string failure = "not drawn";
    engine.GetPlatform().graphics->RequestScreenshot(path, 1,
                                                     [&](const std::string& error) { failure = error; });
    Frames(engine, 1);
    if (!failure.empty()) std::cerr << path << ": " << failure << "\n";
    return failure.empty();
}

bool Shoot(const std::string& folder, const std::string& language, SDL_Renderer* renderer) {
    engine::Platform platform = engine::MakeHeadlessPlatform();
    platform.graphics = std::make_unique<engine::SdlGraphics>(renderer);
    static_cast<engine::HeadlessSystem&>(*platform.system).language = language;
    engine::Engine engine(std::move(platform));
    engine::Presentation::Attach(engine);
    auto data = game::GameData::Load(game::DataFolder());
    game::RegisterScenes(engine, data);
    engine.LoadSceneNow(game::GameSceneName);
    Frames(engine, static_cast<int>(data->start.loadingDuration / FrameSeconds) + 10);

    engine.FindObject("Settings")->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(engine, TransitionFrames);
    // One toggle off, so that the picture shows both looks.
    engine.FindObject("Music")->GetComponent<engine::Button>()->onClick.Invoke();
    if (!Shoot(engine, folder + "/settings.png")) return false;
    engine.FindObject("Close")->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(engine, TransitionFrames);

    game::Notifications::Instance()->ShowMessage(
        game::LocalizationBase::GetText(game::texts::ThereAreNoPlaces));
    Frames(engine, ToastFrames);
    return Shoot(engine, folder + "/toast.png");
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: DrawScreenShots OUT_FOLDER [ru|en]\n";
        return 2;
    }
    SoftwareWindow screen(Width, Height);
    if (!screen.error.empty()) {
        std::cerr << screen.error << "\n";
        return 1;
    }
    bool saved = Shoot(argv[1], argc > 2 ? argv[2] : "en", screen.renderer);
    return saved ? 0 : 1;
}
