#pragma once
#include <optional>
#include <string>

namespace engine {

// Which of SDL's renderers draws the window, and why, decided once before SDL starts. A software
// rasteriser behind OpenGL draws the same picture as SDL's own software renderer at several times
// its cost, so the GPU renderer is taken only where OpenGL is a real GPU.
struct SdlRendererChoice {
    enum class Path {
        Gpu,
        // SDL's software renderer into the window's plain framebuffer, not one presented through
        // OpenGL.
        PlainSoftware,
        // The user named a renderer in SDL_RENDER_DRIVER: SDL takes that one.
        Asked,
    };

    // What is known before choosing.
    struct Facts {
        // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION as the user set them, or empty.
        std::string renderDriver;
        std::string framebufferAcceleration;
        // SDL was built with a renderer that draws on a GPU.
        bool acceleratedDriver = true;
        // OpenGL's renderer string, or nothing when no OpenGL context could be made.
        std::optional<std::string> glRenderer;
        // Why there is no renderer string.
        std::string glProblem;
    };

    Path path = Path::Gpu;
    // One line for the log, starting with a separator.
    std::string reason;

    static SdlRendererChoice For(const Facts& facts);
    // Gathers the facts of this machine: the environment, SDL's renderers and, in a short-lived child
    // process so that the game keeps none of the driver's memory, OpenGL's renderer string.
    static SdlRendererChoice OfThisMachine();
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
};

}  // namespace engine
