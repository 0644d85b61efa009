/*
 * Draws a fading ribbon behind a moving object. LateUpdate records where the object has been,
 * oldest point first, and Draw joins neighbouring points with quads whose width and colour depend
 * on age.
 */
#include "engine/render/TrailRenderer.h"

#include <array>

#include "engine/core/Engine.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Clear();
}

// Points are stored in time order, so dropping from the front until one is young enough removes
// all expired ones.
void TrailRenderer::Forget(double now) {
    while (!points.empty() && now - points.front().time > time) points.pop_front();
}

void TrailRenderer::LateUpdate() {
    double now = Engine::Current().GetTime().time;
    Vec3 here = GetTransform().Position();
    Forget(now);
    // Distance is measured from the last stored point, so slow movement adds up until it earns a
    // new one. Until then that point's time is renewed, which keeps the head of the trail from
    // ageing while the object rests.
    if (points.empty() || Vec3::Distance(points.back().position, here) >= minVertexDistance)
        points.push_back({here, now});
    else
        points.back().time = now;
}

void TrailRenderer::Draw(const WorldView& view) const {
    if (points.size() < 2 || time <= 0) return;
    double now = Engine::Current().GetTime().time;
    auto age = [&](const Point& p) { return static_cast<float>((now - p.time) / time); };
    for (size_t i = 1; i < points.size(); ++i) {
        const Point& tail = points[i - 1];
        const Point& head = points[i];
        Vec2 a = view.ToScreen(tail.position), b = view.ToScreen(head.position);
        Vec2 along = b - a;
        float length = along.Magnitude();
        // Points at the same place on screen give no direction, and dividing by their length would
        // fail.
        if (length <= 0) continue;
        // A vector across the segment, half a world unit long in pixels; multiplied by a width it
        // reaches from the centre line to one edge.
        Vec2 side = Vec2{-along.y, along.x} / length * (view.PixelsPerUnit() * 0.5f);
        float wa = width + (endWidth - width) * age(tail), wb = width + (endWidth - width) * age(head);
        const std::array<Vertex, 4> quad = {{{a - side * wa, {0, 0}},
                                             {b - side * wb, {1, 0}},
                                             {b + side * wb, {1, 1}},
                                             {a + side * wa, {0, 1}}}};
        // Each quad has a single colour, taken at the mean age of its two ends: ages 0.2 and 0.4
        // blend 0.3 of the way to endColor.
        Color c = Color::Lerp(color, endColor, (age(tail) + age(head)) * 0.5f);
        view.GetGraphics().DrawShape({nullptr, c, 1, &GetGameObject()}, quad);
    }
}

}  // namespace engine
