#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a routine waits for before its next step.
enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds };

struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};

// A timed routine: a C++20 coroutine that waits with co_await NextFrame{}, EndOfFrame{}, FixedStep{},
// Seconds{s} (scaled game time) or RealSeconds{s} (unscaled). The scheduler owns it once started.
class Routine {
public:
    struct Wait {
        WaitKind kind = WaitKind::None;
        double seconds = 0;
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Awaiter {
            promise_type& promise;
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { promise.wait = wait; }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame) { return {*this, {WaitKind::NextFrame, 0}}; }
        Awaiter await_transform(EndOfFrame) { return {*this, {WaitKind::EndOfFrame, 0}}; }
        Awaiter await_transform(FixedStep) { return {*this, {WaitKind::FixedStep, 0}}; }
        Awaiter await_transform(Seconds s) { return {*this, {WaitKind::Seconds, s.seconds}}; }
        Awaiter await_transform(RealSeconds s) { return {*this, {WaitKind::RealSeconds, s.seconds}}; }
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

// Identifies one started routine, for stopping it alone. Zero means none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
