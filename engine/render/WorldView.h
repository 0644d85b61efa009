#pragma once
#include "engine/core/Camera.h"
#include "engine/platform/Graphics.h"

namespace engine {

// The world as the main camera sees it, for one frame of drawing: world points to reference pixels.
class WorldView {
public:
    WorldView(Graphics& graphics, const Camera& camera);

    Graphics& GetGraphics() const { return graphics; }
    Vec2 ToScreen(Vec3 world) const {
        return {(world.x - eye.x) * pixelsPerUnit + center.x, (world.y - eye.y) * pixelsPerUnit + center.y};
    }
    // Reference pixels per world unit.
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    Graphics& graphics;
    Vec3 eye;
    Vec2 center;
    float pixelsPerUnit;
};

}  // namespace engine
