/*
 * Ties a component to its owner object and to the running engine, which is told of enabled changes
 * and runs the component's routines.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}
const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool value) {
    // Setting the same value again doesn't notify the engine.
    if (enabled == value) return;
    enabled = value;
    // The flag is already changed when the engine hears of it; without an engine only the flag
    // changes.
    if (Engine::HasCurrent()) Engine::Current().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts here: a disabled component on an active object can still
    // start routines.
    if (!owner->ActiveInHierarchy()) {
        Log::Error("A routine can't be started on '" + owner->Path() + "': the object is inactive");
        return {};
    }
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().GetScheduler().Stop(handle);
}

void Component::StopRoutines() {
    Engine::Current().GetScheduler().StopAllOf(this);
}

}  // namespace engine
