#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/storage/Assets.h"

// A hidden window drawn by SDL's software renderer on the dummy video driver, with the game's assets:
// benchmarks and screenshot programs draw real frames with it and need no display.
class SoftwareWindow {
public:
    SoftwareWindow(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
            error = SDL_GetError();
            return;
        }
        window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)
                          : nullptr;
        if (!renderer) error = SDL_GetError();
        engine::Assets::SetRoot(std::string(BRASTELMOOR_SOURCE_DIR) + "/assets");
    }
    ~SoftwareWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    // Empty when the window and its renderer are ready.
    std::string error;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};
