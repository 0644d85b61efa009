/*
 * Copies the camera's position and scale when constructed, so a camera that moves later doesn't
 * shift this view.
 */
#include "engine/render/WorldView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {

WorldView::WorldView(Graphics& g, const Camera& camera)
    : graphics(g),
      eye(camera.GetTransform().Position()),
      center(Screen::Width * 0.5f, Screen::Height * 0.5f),
      pixelsPerUnit(1.0f / camera.UnitsPerPixel()) {}

}  // namespace engine
