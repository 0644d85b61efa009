#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Components of one kind in the order they were enabled, for systems that visit them every frame
// or fixed step: searching a large scene by type after every change of its structure costs more
// than the visit itself. Members add themselves in OnEnable and leave in OnDisable.
template <class T>
class EnabledList {
public:
    void Add(T* member) { members.emplace_back(member); }
    void Remove(T* member) {
        std::erase_if(members, [member](const Ref<T>& r) { return !r || r.Get() == member; });
    }
    // A copy, so that visits may enable or disable members.
    std::vector<Ref<T>> Snapshot() const { return members; }
    const std::vector<Ref<T>>& Members() const { return members; }

private:
    std::vector<Ref<T>> members;
};

}  // namespace engine
