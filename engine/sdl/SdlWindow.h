#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Letterbox.h"

namespace engine {

class Engine;

// The game's resizable portrait window and its renderer (the GPU's where there is one, SDL's software
// renderer otherwise). It hands mouse, touch, key and window events to the engine.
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
    // Why that renderer was taken, starting with a separator, for the log line that names it.
    const std::string& RendererReason() const { return rendererReason; }
    // Queues the pending events into the engine's input; false once the window has been closed.
    bool PumpEvents(Engine& engine);
    // Sleeps until an event is queued or the time is up, whichever comes first.
    void WaitForEvent(int milliseconds);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::string reason)
        : window(window), renderer(renderer), rendererReason(std::move(reason)) {}
    Letterbox PointerMapping() const;
    int FingerPointer(SDL_FingerID finger);
    void HandleWindowEvent(const SDL_WindowEvent& e, Engine& engine);
    void HandlePointer(const SDL_Event& e, Engine& engine);

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::string rendererReason;
    std::map<SDL_FingerID, int> fingers;
};

}  // namespace engine
