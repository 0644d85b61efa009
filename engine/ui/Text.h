#pragma once
#include <string>

#include "engine/math/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UTF-8 string (Latin or Cyrillic) in the object's rectangle. fontSize is the line height in
// reference pixels before the rectangle's scale.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Break lines at the rectangle's width.
    bool wrap = false;
    // A single line longer than the rectangle is drawn smaller to fit its width, since a text's
    // length differs between languages.
    bool shrinkToFit = false;

    void DrawUi(Graphics& graphics, const UiGeometry& geometry) const override;
};

}  // namespace engine
