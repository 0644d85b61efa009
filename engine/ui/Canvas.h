#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Graphics.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class GameObject;
class Graphic;
class RectMask;
class RectTransform;

// The root of a screen-space interface. Its objects draw on top of the world, in hierarchy order
// (parents first, later siblings above), and take pointer hits before the world's colliders.
// A canvas nested under another is part of it.
class Canvas : public Component {
public:
    // Between canvases: higher draws above and is hit first.
    int sortingOrder = 0;

    Canvas();

    // The whole reference screen.
    static UiGeometry ScreenRoot();
    static void DrawAll(Graphics& graphics);
    // The object of the topmost active graphic that accepts pointer hits under the point, or null.
    static GameObject* Raycast(Vec2 screen);

    // One active object of the canvas in drawing order, with what the walks need of it.
    struct Node {
        GameObject* object;
        const RectTransform* rect;
        std::vector<const Graphic*> graphics;
        const RectMask* mask;
        int parent;  // index of the parent's node, -1 for the canvas itself
        int end;     // index after the node's last descendant
    };
    // The canvas's active objects, flattened once per change of the scene's structure.
    const std::vector<Node>& Nodes() const;

private:
    // Active top-level canvases, bottom first.
    static std::vector<Canvas*> Roots();

    mutable std::vector<Node> nodes;
    mutable uint64_t nodesVersion = ~uint64_t{0};
};

}  // namespace engine
