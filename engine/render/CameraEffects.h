#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

// Runs the image effects on its object over the world as drawn so far, one after another in the
// order they were added, and lays the resulting layers over region (reference pixels), cut to it.
// It draws on the "Overlay" layer so that the world is finished when it runs.
class CameraEffects : public Renderer {
public:
    static constexpr int Order = 1000;

    Rect region;

    CameraEffects();

    void Draw(const WorldView& view) const override;
};

}  // namespace engine
