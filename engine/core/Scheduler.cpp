/*
 * Keeps one heap entry per started coroutine and resumes it when its wait is over. Start runs the
 * first step at once; later steps come from the passes, which all go through Run, Ready and Step.
 * Stopping only marks an entry, and Sweep later destroys the coroutine and frees the entry once no
 * step is on the stack.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

// Coroutine handles do not free their frames by themselves, so the entries are marked and swept
// here.
Scheduler::~Scheduler() {
    StopAll();
    Sweep();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, const Clocks& now) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto e = std::make_unique<Entry>();
    e->id = ++nextId;
    e->handle = h;
    e->owner = &owner;
    // The shared token outlives the owner, so a pass can test it without touching a dangling owner
    // pointer.
    e->ownerAlive = owner.AliveToken();
    // Stays valid if the first step starts more routines and entries reallocates, because the
    // vector holds pointers.
    Entry& ref = *e;
    entries.push_back(std::move(e));
    // The first step runs inside the call that starts the routine.
    Step(ref, now);
    // The id is copied before the sweep, which frees the entry if the routine finished in its
    // first step.
    RoutineHandle handle{ref.id};
    if (depth == 0) Sweep();
    return handle;
}

void Scheduler::Step(Entry& e, const Clocks& now) {
    if (e.stopped) return;
    e.wait = {};
    e.running = true;
    // Counts nested steps, since a routine may start another; Sweep does nothing until the count
    // is back to zero.
    ++depth;
    e.handle.resume();
    --depth;
    e.running = false;
    // The wait is measured from the clocks of the pass that ran this step, not from the moment the
    // previous wait fell due.
    e.requested = now;
    if (e.handle.done()) {
        MarkStopped(e);
        return;
    }
    e.wait = e.handle.promise().wait;
}

void Scheduler::MarkStopped(Entry& e) {
    e.stopped = true;
    anyStopped = true;
}

// Marking alone lets a routine stop itself in mid-step: it runs on to its next wait and is not
// resumed again. Ids start at 1, so a zero handle matches nothing.
void Scheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries)
        if (e->id == handle.id) MarkStopped(*e);
}

void Scheduler::StopAllOf(const Component* owner) {
    for (auto& e : entries)
        if (e->owner == owner) MarkStopped(*e);
}

void Scheduler::StopAll() {
    for (auto& e : entries) MarkStopped(*e);
}

bool Scheduler::Ready(const Entry& e, const Clocks& now) const {
    if (e.stopped || e.running) return false;
    switch (e.wait.kind) {
        case WaitKind::NextFrame:
            // A wait begun in frame 7 is ready from frame 8, so a routine cannot run twice in one
            // frame by this wait.
            return now.frame > e.requested.frame;
        case WaitKind::EndOfFrame:
            return now.endOfFramePass > e.requested.endOfFramePass;
        case WaitKind::FixedStep:
            return now.fixedStep > e.requested.fixedStep;
        case WaitKind::Seconds:
            // Seconds{0.5} requested at 10.0 resumes in the first update pass at 10.5 or later.
            return now.scaledTime - e.requested.scaledTime >= e.wait.seconds;
        case WaitKind::RealSeconds:
            return now.realTime - e.requested.realTime >= e.wait.seconds;
        case WaitKind::None:
            return false;
    }
    return false;
}

void Scheduler::Run(WaitKind a, WaitKind b, WaitKind c, const Clocks& now) {
    // Only routines present and waiting when the pass begins take part in it.
    std::vector<Entry*> ready;
    // Takes over the spare buffer's capacity; a pass nested inside a step would find due empty and
    // not disturb this list.
    ready.swap(due);
    for (auto& e : entries) {
        WaitKind kind = e->wait.kind;
        if ((kind == a || kind == b || kind == c) && Ready(*e, now)) ready.push_back(e.get());
    }
    for (Entry* e : ready) {
        // An earlier routine in this same pass may have stopped this one. The entry still exists,
        // as sweeping waits for the end of the pass.
        if (e->stopped) continue;
        if (!*e->ownerAlive) {
            MarkStopped(*e);
            continue;
        }
        Step(*e, now);
    }
    ready.clear();
    due.swap(ready);
    Sweep();
}

void Scheduler::RunFixedStep(const Clocks& now) {
    Run(WaitKind::FixedStep, WaitKind::None, WaitKind::None, now);
}
void Scheduler::RunUpdate(const Clocks& now) {
    Run(WaitKind::NextFrame, WaitKind::Seconds, WaitKind::RealSeconds, now);
}
void Scheduler::RunEndOfFrame(const Clocks& now) {
    Run(WaitKind::EndOfFrame, WaitKind::None, WaitKind::None, now);
}

void Scheduler::Sweep() {
    // Freeing entries during a step could destroy a coroutine that is still executing or leave Run
    // with stale pointers.
    if (depth > 0 || !anyStopped) return;
    anyStopped = false;
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) {
        bool gone = e->stopped || !*e->ownerAlive;
        if (gone && !e->running) {
            e->handle.destroy();
            return true;
        }
        return false;
    });
}

size_t Scheduler::Running() const {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                             [](const auto& e) { return !e->stopped && *e->ownerAlive; }));
}

}  // namespace engine
