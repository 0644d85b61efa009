/*
 * Runs each delayed action as a routine of its own on the singleton, so calls wait independently.
 */
#include "core/Instruments.h"

namespace game {

void Instruments::CallAfter(std::function<void()> action, float seconds) {
    Instruments* self = Instance();
    self->StartRoutine(self->DelayedCall(std::move(action), seconds));
}

// Takes the action by value so that the coroutine owns it; a reference would dangle once CallAfter
// returns.
engine::Routine Instruments::DelayedCall(std::function<void()> action, float seconds) {
    co_await engine::RealSeconds{seconds};
    action();
    co_await engine::NextFrame{};
}

}  // namespace game
