#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Letterbox.h"

namespace engine {

class Engine;

// The game's resizable portrait window and its renderer (the GPU's where there is one, software
// otherwise). It hands mouse, touch, key and window events to the engine.
class SdlWindow {
public:
    struct Opened {
        std::unique_ptr<SdlWindow> window;
        std::string error;
    };
    static constexpr const char* Title = "Brastelmoor";

    // Starts SDL's video, fonts and pictures and opens the window.
    static Opened Open();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* Renderer() const { return renderer; }
    std::string RendererName() const;
    // Queues the pending events into the engine's input; false once the window has been closed.
    bool PumpEvents(Engine& engine);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window(window), renderer(renderer) {}
    Letterbox PointerMapping() const;
    int FingerPointer(SDL_FingerID finger);
    void HandleWindowEvent(const SDL_WindowEvent& e, Engine& engine);
    void HandlePointer(const SDL_Event& e, Engine& engine);
    void SetPaused(Engine& engine, bool value);

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::map<SDL_FingerID, int> fingers;
    bool paused = false;
};

}  // namespace engine
