#pragma once
#include <memory>

namespace engine {

// Base of everything the engine can destroy: it carries the token that Ref<T> watches.
class Object {
public:
    Object() : alive(std::make_shared<bool>(true)) {}
    virtual ~Object() { *alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return *alive; }
    const std::shared_ptr<bool>& AliveToken() const { return alive; }

protected:
    void MarkDestroyed() { *alive = false; }

private:
    std::shared_ptr<bool> alive;
};

// A weak handle to an engine object: reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target), alive(target ? target->AliveToken() : nullptr) {}

    T* Get() const { return ptr && *alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        ptr = nullptr;
        alive.reset();
    }

private:
    T* ptr = nullptr;
    std::shared_ptr<bool> alive;
};

}  // namespace engine
