#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace engine {

class Material;

// An off-screen picture as image effects see it. The software renderer keeps no pixels per effect, so
// a picture is the scene as drawn plus the layers the effects laid over it: each a texture stretched
// over the whole picture, tinted, and shifted by an offset in the picture's pixels.
class RenderTexture {
public:
    struct Layer {
        std::shared_ptr<const Sprite> texture;
        Color color;
        Vec2 offset{};
    };

    int width = 0;
    int height = 0;
    std::vector<Layer> layers;

    RenderTexture(int width, int height) : width(width), height(height) {}

    // A cleared picture from a pool, handed back with ReleaseTemporary.
    static RenderTexture* GetTemporary(int width, int height);
    static void ReleaseTemporary(RenderTexture* texture);
    // Temporaries taken and not yet handed back.
    static int TemporariesInUse();

    // Draws source into destination through a pass of the material's shader; without a shader or
    // that pass, a plain copy.
    static void Blit(const RenderTexture& source, RenderTexture& destination,
                     const Material* material = nullptr, int pass = 0);
};

}  // namespace engine
