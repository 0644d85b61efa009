#pragma once
#include <functional>

#include "core/Singleton.h"

namespace game {

// Runs an action once after a delay of unscaled real time. Pending calls die with this object.
class Instruments : public Singleton<Instruments> {
public:
    // The action never runs inside this call, even for a delay of 0.
    static void CallAfter(std::function<void()> action, float seconds);

private:
    engine::Routine DelayedCall(std::function<void()> action, float seconds);
};

}  // namespace game
