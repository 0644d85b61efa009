// Not a benchmark: draws the busy track (ten units driving, both boosts running) with SDL's
// software renderer on its dummy driver and saves it as PNG for docs/.
//
//   build/bench/DrawTrackShot OUT_FILE
#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>
#include <string>

#include "bench/BusyTrack.h"
#include "bench/SoftwareWindow.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/sdl/SdlGraphics.h"
#include "engine/storage/Assets.h"

namespace {
// Half the reference screen, as the other pictures in docs/.
constexpr int Width = 540, Height = 960;

bool Shoot(const std::string& path, SDL_Renderer* renderer) {
    engine::Platform platform = engine::MakeHeadlessPlatform();
    platform.graphics = std::make_unique<engine::SdlGraphics>(renderer);
    trackbench::BusyTrack track(std::move(platform));
    std::string failure = "not drawn";
    track.engine.GetPlatform().graphics->RequestScreenshot(
        path, 1, [&](const std::string& error) { failure = error; });
    track.Frames(1);
    if (!failure.empty()) std::cerr << path << ": " << failure << "\n";
    return failure.empty();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: DrawTrackShot OUT_FILE\n";
        return 2;
    }
    SoftwareWindow screen(Width, Height);
    if (!screen.error.empty()) {
        std::cerr << screen.error << "\n";
        return 1;
    }
    const bool saved = Shoot(argv[1], screen.renderer);
    return saved ? 0 : 1;
}
