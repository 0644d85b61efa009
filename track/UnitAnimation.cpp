/*
 * Animates an object's scale with coroutines that advance one step per frame. PlayAppear picks the
 * routine, and each routine holds a checked reference, so it ends quietly if the target is
 * destroyed between frames.
 */
#include "track/UnitAnimation.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace game {

// With overshoot set, fromLarge has no effect.
void UnitAnimation::PlayAppear(engine::GameObject& target, bool overshoot, bool fromLarge) {
    StartRoutine(overshoot ? OvershootRoutine(&target) : GrowRoutine(&target, fromLarge));
}

// At ScaleSpeed 10 the rise from 0.1 to 1.4 takes about 0.13 seconds and the settling to 1 about
// 0.04.
engine::Routine UnitAnimation::OvershootRoutine(engine::Ref<engine::GameObject> target) {
    const engine::Engine& engine = engine::Engine::Current();
    float s = PopStart;
    do {
        if (!target) co_return;
        s = engine::Mathf::MoveTowards(s, PopPeak, engine.GetTime().deltaTime * ScaleSpeed);
        target->GetTransform().SetLocalScale(s);
        co_await engine::NextFrame{};
    } while (s != PopPeak);
    if (!target) co_return;
    // Settling starts from the scale the object has now, so a change made elsewhere during the
    // last frame is carried on from.
    s = target->GetTransform().LocalScale().x;
    while (s != FullScale) {
        s = engine::Mathf::MoveTowards(s, FullScale, engine.GetTime().deltaTime * ScaleSpeed);
        target->GetTransform().SetLocalScale(s);
        co_await engine::NextFrame{};
        if (!target) co_return;
    }
}

// The grow steps by the fixed step, not the frame time, so it takes a fixed number of frames.
engine::Routine UnitAnimation::GrowRoutine(engine::Ref<engine::GameObject> target, bool fromLarge) {
    // With a fixed step of 0.02 the scale moves 0.2 a frame, so growing from 0.1 to 1 takes five
    // frames.
    const float step = engine::Engine::Current().GetSettings().fixedDeltaTime * ScaleSpeed;
    float s = fromLarge ? LargeStart : PopStart;
    do {
        if (!target) co_return;
        s = engine::Mathf::MoveTowards(s, FullScale, step);
        target->GetTransform().SetLocalScale(s);
        co_await engine::NextFrame{};
    } while (s != FullScale);
}

}  // namespace game
