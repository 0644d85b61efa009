/*
 * Moves a pointing hand on the screen, either blinking at a point or sliding along a path. Both
 * ways of showing it, and hiding it, first stop the running routines, so one animation at a time
 * writes to the hand. With no hand set, the calls do nothing beyond that.
 */
#include "board/HandController.h"

#include "engine/core/Engine.h"

namespace game {

engine::Image* HandController::HandImage() const {
    return hand ? hand->GetComponent<engine::Image>() : nullptr;
}

void HandController::ShowTap(engine::Vec2 p) {
    StopRoutines();
    if (!hand) return;
    hand->anchoredPosition = p;
    hand->GetGameObject().SetActive(true);
    StartRoutine(TapBlinkRoutine());
}

void HandController::ShowSlide(engine::Vec2 from, engine::Vec2 to) {
    StopRoutines();
    if (!hand) return;
    if (engine::Image* image = HandImage()) image->sprite = spriteA;
    hand->GetGameObject().SetActive(true);
    StartRoutine(SlideRoutine(from, to));
}

void HandController::Hide() {
    StopRoutines();
    if (hand) hand->GetGameObject().SetActive(false);
}

engine::Routine HandController::TapBlinkRoutine() {
    for (;;) {
        if (engine::Image* image = HandImage()) image->sprite = image->sprite == spriteA ? spriteB : spriteA;
        co_await engine::RealSeconds{BlinkSeconds};
    }
}

engine::Routine HandController::SlideRoutine(engine::Vec2 from, engine::Vec2 to) {
    hand->anchoredPosition = from;
    for (;;) {
        if (!hand) co_return;
        const float step = engine::Engine::Current().GetTime().deltaTime * SlideSpeed;
        const engine::Vec3 next = engine::Vec3::MoveTowards(hand->anchoredPosition, to, step);
        // The step that would land on the end jumps back to the start instead, so the end point
        // itself is not shown and the slide repeats without a pause.
        hand->anchoredPosition = next.XY() == to ? from : next.XY();
        co_await engine::NextFrame{};
    }
}

}  // namespace game
