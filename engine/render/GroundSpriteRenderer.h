#pragma once
#include <memory>

#include "engine/render/Colored.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A sprite lying on the ground plane (see GroundPlan), turning with the object about y.
class GroundSpriteRenderer : public Renderer, public Colored {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color;
    // Where the ground's origin shows in the 2D world.
    Vec2 groundOrigin{};

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    void Draw(const WorldView& view) const override;
};

}  // namespace engine
