#pragma once

namespace engine {

class Engine;

// Plugs the presentation into an engine: animators advance in its animate step, the world and the
// canvases are drawn in its render step, and the canvases' hit test goes in front of the colliders.
// Every renderer, graphic, canvas and animator attaches it when made, so a scene that has any of them
// needs no set-up; attaching twice changes nothing.
class Presentation {
public:
    static void Attach(Engine& engine);
    // Attaches to the current engine, if there is one.
    static void Attach();

private:
    static void Animate();
    static void Render();
};

}  // namespace engine
