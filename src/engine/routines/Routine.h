#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routines/Coroutine.h"

namespace engine {

class RoutineScheduler;

namespace detail {
// What a running routine waits for; written by the awaitables, read by the scheduler.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, Until };
    Kind kind = Kind::None;
    double seconds = 0;   // asked length, turned into a deadline by the scheduler
    double deadline = 0;  // on the scheduled or the real clock
    bool deadlineSet = false;
    std::int64_t frame = 0;  // the frame in which the wait began; it ends in a later one
    std::function<bool()> condition;
};

// One top-level routine as the scheduler runs it: the innermost suspended coroutine (a routine
// may await nested routines) and its current wait.
struct RoutineState {
    coro::coroutine_handle<> current;
    RoutineWait wait;
};
}  // namespace detail

// A timed routine: a C++20 coroutine started on a host component that suspends on
// `co_await WaitSeconds{s}`, `co_await NextFrame{}`, `co_await WaitUntil{condition}` or on another
// routine (`co_await OtherRoutine()`, which runs it to its end first). The body runs at once up
// to its first wait. Every wait ends at a frame step, never in the frame it began. Routines are
// move-only; the scheduler owns a started routine, and stopping it destroys its frame (its locals
// are destroyed, nothing after the wait runs).
class Routine final {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // Nothing here hands control over by returning a coroutine handle (symmetric transfer):
    // that needs tail calls, which WebAssembly engines may lack. A nested routine that reaches
    // its end while its parent is starting it returns to the parent's await_suspend, which lets
    // the parent go on; one that ends at a later frame step resumes its parent from here, one
    // call deeper per level of nesting.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;
        coro::coroutine_handle<> continuation;  // the routine that awaits this one, if any
        std::exception_ptr exception;
        bool finished = false;
        bool startingInParent = false;  // inside the parent's await_suspend, which goes on itself

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle); }

    // Awaiting a routine inside another one runs it to its end; its error comes out here.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    // Runs the routine up to its first wait; false (the parent goes on at once) when it ended.
    bool await_suspend(Handle awaiting) noexcept;
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace engine
