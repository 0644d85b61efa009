/*
 * Keeps callbacks by event kind on a game object; Fire runs the matching ones in the order they
 * were added.
 */
#include "engine/input/EventTrigger.h"

#include "engine/core/GameObject.h"

namespace engine {

EventTrigger& EventTrigger::GetOrAdd(GameObject& object) {
    if (EventTrigger* existing = object.GetComponent<EventTrigger>()) return *existing;
    return *object.AddComponent<EventTrigger>();
}

void EventTrigger::AddEntry(Kind kind, Callback callback) {
    entries.push_back({kind, std::move(callback)});
}

void EventTrigger::Fire(Kind kind, PointerEventData& e) {
    // A callback may append entries; those wait for the next event.
    std::vector<Callback> due;
    // Callbacks are copied out because an append during the calls could reallocate entries and
    // invalidate the loop.
    for (const Entry& entry : entries)
        if (entry.kind == kind) due.push_back(entry.callback);
    for (const Callback& callback : due) callback(e);
}

}  // namespace engine
