#pragma once
#include "engine/core/Component.h"
#include "engine/platform/Graphics.h"
#include "engine/render/Colored.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

// Something a canvas draws in an object's rectangle. It shows its colour times the tint a button's
// state lays over it, and takes pointer hits when raycastTarget is set.
class Graphic : public Component, public Colored {
public:
    Color color;
    bool raycastTarget = true;

    Graphic();

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    void SetTint(const Color& value) { tint = value; }
    Color DisplayedColor() const { return color * tint; }

    virtual void DrawUi(Graphics& graphics, const UiGeometry& geometry) const = 0;

private:
    Color tint;
};

}  // namespace engine
