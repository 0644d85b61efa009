/*
 * Converts between screen and world by offsets from the screen's centre, which shows the camera's
 * position. Both directions use the same scale, so they undo each other on the plane z = 0.
 */
#include "engine/core/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* c : Engine::Current().FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::UnitsPerPixel() const {
    // The full visible height over the screen's height: 19.2 units across 1920 pixels would give
    // 0.01.
    return 2.0f * orthographicSize / Screen::Height;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec3 eye = GetTransform().Position();
    float upp = UnitsPerPixel();
    return {eye.x + (screen.x - Screen::Width * 0.5f) * upp, eye.y + (screen.y - Screen::Height * 0.5f) * upp,
            0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = GetTransform().Position();
    float upp = UnitsPerPixel();
    // Divides by the scale, so orthographicSize must not be 0.
    return {(world.x - eye.x) / upp + Screen::Width * 0.5f, (world.y - eye.y) / upp + Screen::Height * 0.5f};
}

}  // namespace engine
