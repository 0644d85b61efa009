#pragma once
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

// Casts its material's texture "_ShadowTex" down onto the ground (see GroundPlan) over a rectangle
// of size (world units) under the object, tinted by the material's "_Color".
class Projector : public Renderer {
public:
    static constexpr const char* TextureName = "_ShadowTex";
    static constexpr const char* ColorName = "_Color";

    Material material;
    Vec2 size{1, 1};
    // Where the ground's origin shows in the 2D world.
    Vec2 groundOrigin{};

    void Draw(const WorldView& view) const override;
};

}  // namespace engine
