#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or, without one, a solid rectangle) in the object's rectangle: stretched, 9-sliced along
// the sprite's border, or partly filled.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: fills from the left (false) or the right (true); vertical: from the bottom or the top;
    // radial: from the top, clockwise or (true) counter-clockwise.
    bool fillFromEnd = false;
    // Simple images keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    // Clamped to 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    // Shown instead of sprite while set (a sprite-swap button's state).
    void SetOverrideSprite(std::shared_ptr<const Sprite> value) { overrideSprite = std::move(value); }
    const Sprite* ActiveSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }

    void DrawUi(Graphics& graphics, const UiGeometry& geometry) const override;

private:
    void DrawSimple(Graphics& graphics, const UiGeometry& geometry, const ShapeDraw& shape) const;
    void DrawSliced(Graphics& graphics, const UiGeometry& geometry, const ShapeDraw& shape) const;
    void DrawFilled(Graphics& graphics, const UiGeometry& geometry, const ShapeDraw& shape) const;
    void DrawRadial(Graphics& graphics, const UiGeometry& geometry, const ShapeDraw& shape) const;

    float fillAmount = 1;
    std::shared_ptr<const Sprite> overrideSprite;
};

}  // namespace engine
