#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs the timed routines. Each pass resumes, in start order, the routines that were already waiting
// for that pass when it began; a routine that waits again inside a pass waits for a later one.
class Scheduler {
public:
    struct Clocks {
        uint64_t frame;
        uint64_t fixedStep;
        uint64_t endOfFramePass;
        double scaledTime;
        double realTime;
    };

    ~Scheduler();

    RoutineHandle Start(Component& owner, Routine routine, const Clocks& now);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();

    void RunFixedStep(const Clocks& now);
    void RunUpdate(const Clocks& now);
    void RunEndOfFrame(const Clocks& now);

    size_t Running() const;

private:
    struct Entry {
        uint64_t id;
        Routine::Handle handle;
        const Component* owner;
        std::shared_ptr<bool> ownerAlive;
        Routine::Wait wait;
        Clocks requested;
        bool stopped = false;
        bool running = false;
    };

    void Step(Entry& e, const Clocks& now);
    bool Ready(const Entry& e, const Clocks& now) const;
    void Run(WaitKind a, WaitKind b, WaitKind c, const Clocks& now);
    void MarkStopped(Entry& e);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries;
    // Reused by every pass so that a frame allocates nothing.
    std::vector<Entry*> due;
    uint64_t nextId = 0;
    int depth = 0;
    // Set when an entry stopped since the last sweep; most passes have nothing to sweep.
    bool anyStopped = false;
};

}  // namespace engine
