#pragma once
#include <memory>

#include "engine/render/Colored.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite (or nothing, when it has none) through the object's full transform: turning about y
// squashes it sideways, turning about z turns it, scale stretches it.
class SpriteRenderer : public Renderer, public Colored {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    void Draw(const WorldView& view) const override;
};

}  // namespace engine
