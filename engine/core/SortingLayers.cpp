/*
 * Turns a layer name into its position in a fixed table, so the table's order is the drawing
 * order.
 */
#include "engine/core/SortingLayers.h"

#include <array>

namespace engine {

int SortingLayers::IndexOf(const std::string& layerName) {
    static const std::array<const char*, 4> layers = {"Background", "Default", "Drag", "Overlay"};
    for (size_t i = 0; i < layers.size(); ++i)
        if (layerName == layers[i]) return static_cast<int>(i);
    return 1;  // unknown names draw as "Default"
}

}  // namespace engine
