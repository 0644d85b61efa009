#include "shell/AnimatedProjector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
// A change due within this much of the frame's time counts as due, so rounding never costs a frame.
constexpr double DueSlack = 1e-6;
}  // namespace

void AnimatedProjector::Start() {
    projector = GetComponent<engine::Projector>();
    NextFrame();
    if (framesPerSecond > 0) nextChange = engine::Time::TimeSinceStart() + 1.0 / framesPerSecond;
}

void AnimatedProjector::Update() {
    if (framesPerSecond <= 0) return;
    const double interval = 1.0 / framesPerSecond;
    for (; nextChange <= engine::Time::TimeSinceStart() + DueSlack; nextChange += interval) NextFrame();
}

void AnimatedProjector::NextFrame() {
    if (frames.empty()) return;
    if (projector) projector->material.SetTexture(engine::Projector::TextureName, frames[frameIndex]);
    frameIndex = (frameIndex + 1) % static_cast<int>(frames.size());
}

}  // namespace game
