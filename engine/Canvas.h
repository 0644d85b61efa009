#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Graphics.h"
#include "engine/UiGeometry.h"

namespace engine {

class GameObject;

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

private:
    // Active top-level canvases, bottom first.
    static std::vector<Canvas*> Roots();
};

}  // namespace engine
