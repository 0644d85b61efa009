#pragma once
#include "engine/math/Color.h"

namespace engine {

// A component whose colour (and alpha) code and animation clips may set.
class Colored {
public:
    virtual ~Colored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& value) = 0;
};

}  // namespace engine
