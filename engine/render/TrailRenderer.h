#pragma once
#include <deque>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A fading ribbon behind a moving object. While enabled it keeps the positions of the last `time`
// seconds (scaled time); enabling it again starts a fresh trail rather than a streak from where the
// object was last seen.
class TrailRenderer : public Renderer {
public:
    struct Point {
        Vec3 position;
        double time;
    };

    // Seconds a point stays.
    float time = 0.5f;
    // World units across at the head; the tail narrows to endWidth.
    float width = 0.2f;
    float endWidth = 0;
    Color color;
    // The tail fades to this.
    Color endColor = Color::Clear();
    // A new point is added once the object has moved this far.
    float minVertexDistance = 0.05f;

    void Clear() { points.clear(); }
    const std::deque<Point>& Points() const { return points; }

    void OnEnable() override;
    void LateUpdate() override;
    void Draw(const WorldView& view) const override;

private:
    void Forget(double now);

    std::deque<Point> points;
};

}  // namespace engine
