/*
 * Connects drawing and animation to the engine through plain function hooks. Each frame's Render
 * draws the world first and the canvases after it, between BeginFrame and EndFrame.
 */
#include "engine/render/Presentation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
using Hook = void (*)();

bool Has(const std::vector<std::function<void()>>& hooks, Hook hook) {
    return std::any_of(hooks.begin(), hooks.end(), [hook](const std::function<void()>& h) {
        // std::function has no comparison with another function, so the stored pointer is taken
        // out by its exact type. The hooks must therefore be added as Hook, or they would not be
        // recognised here.
        const Hook* target = h.target<Hook>();
        return target && *target == hook;
    });
}
}  // namespace

void Presentation::Attach(Engine& engine) {
    // The render hook stands for the whole set, since all of it is attached together.
    if (Has(engine.renderHooks, &Presentation::Render)) return;
    engine.animateHooks.emplace_back(Hook{&Presentation::Animate});
    engine.renderHooks.emplace_back(Hook{&Presentation::Render});
    engine.GetInput().SetUiRaycaster(&Canvas::Raycast);
}

void Presentation::Attach() {
    if (Engine::HasCurrent()) Attach(Engine::Current());
}

void Presentation::Animate() {
    Animator::AdvanceAll();
}

void Presentation::Render() {
    Engine& engine = Engine::Current();
    Graphics* graphics = engine.GetPlatform().graphics.get();
    if (!graphics) return;
    graphics->BeginFrame();
    // Without a main camera the world is skipped, but the canvases are still drawn.
    if (Camera* camera = Camera::Main()) Renderer::DrawAll(WorldView(*graphics, *camera));
    Canvas::DrawAll(*graphics);
    graphics->EndFrame();
}

}  // namespace engine
