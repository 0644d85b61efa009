#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// An observer list. Listeners run in the order they were added, over a snapshot taken when the event
// is raised; a listener whose owner has been destroyed is skipped. Persistent listeners stand for the
// designer's wiring and survive RemoveAllListeners.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Callback fn) { return Add(std::move(fn), nullptr, false); }
    ListenerId AddListener(const Object& owner, Callback fn) {
        return Add(std::move(fn), owner.AliveToken(), false);
    }
    ListenerId AddPersistentListener(Callback fn) { return Add(std::move(fn), nullptr, true); }
    ListenerId AddPersistentListener(const Object& owner, Callback fn) {
        return Add(std::move(fn), owner.AliveToken(), true);
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
    }
    // Removes every listener added at run time; persistent ones stay.
    void RemoveAllListeners() {
        std::erase_if(listeners, [](const Listener& l) { return !l.persistent; });
    }

    void Invoke(Args... args) const {
        if (listeners.empty()) return;
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& l : snapshot) {
            if (l.owner && !*l.owner) continue;
            l.fn(args...);
        }
    }

    size_t ListenerCount() const { return listeners.size(); }

private:
    struct Listener {
        ListenerId id;
        Callback fn;
        std::shared_ptr<bool> owner;
        bool persistent;
    };

    ListenerId Add(Callback fn, std::shared_ptr<bool> owner, bool persistent) {
        ListenerId id = ++nextId;
        listeners.push_back({id, std::move(fn), std::move(owner), persistent});
        return id;
    }

    std::vector<Listener> listeners;
    ListenerId nextId = 0;
};

}  // namespace engine
