#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Named drawing layers, bottom to top. "Drag" lies above "Default" so a carried unit covers the board.
struct SortingLayers {
    static int IndexOf(const std::string& layerName);
};

// Anything drawn in the world with a sorting layer and order; pointer hits on world colliders go to
// the topmost such object.
class Sortable {
public:
    virtual ~Sortable() = default;
    virtual const std::string& SortingLayerName() const = 0;
    virtual int SortingOrder() const = 0;
};

}  // namespace engine
