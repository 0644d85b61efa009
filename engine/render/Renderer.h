#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SortingLayers.h"
#include "engine/render/WorldView.h"

namespace engine {

// Anything drawn in the world: drawn after the frame's LateUpdate through the main camera, by sorting
// layer, then sorting order, then farther first, then scene order.
class Renderer : public Component, public Sortable {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Renderer();
    const std::string& SortingLayerName() const override { return sortingLayerName; }
    int SortingOrder() const override { return sortingOrder; }

    virtual void Draw(const WorldView& view) const = 0;

    // Every active and enabled renderer of the loaded scenes, in drawing order.
    static void DrawAll(const WorldView& view);
};

}  // namespace engine
