#pragma once
#include <string>

#include "engine/math/TextAnchor.h"
#include "engine/render/Colored.h"
#include "engine/render/Renderer.h"

namespace engine {

// Text in the world (UTF-8, Latin or Cyrillic), placed around the object's position by its anchor and
// sorted with the sprites. fontSize is the line height in reference pixels at scale 1 with the
// camera at its usual size (100 reference pixels per world unit).
class TextMesh : public Renderer, public Colored {
public:
    std::string text;
    float fontSize = 40;
    bool bold = false;
    Color color;
    TextAnchor anchor = TextAnchor::MiddleCenter;

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }

    void Draw(const WorldView& view) const override;
};

}  // namespace engine
