/*
 * Sets up the mapping from world units to screen pixels: the camera's position lands on the
 * screen's centre.
 */
#include "engine/WorldView.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace engine {

WorldView::WorldView(Graphics& g, const Camera& camera)
    : graphics(g),
      eye(camera.GetTransform().Position()),
      center(Screen::Width * 0.5f, Screen::Height * 0.5f),
      pixelsPerUnit(1.0f / camera.UnitsPerPixel()) {}

}  // namespace engine
