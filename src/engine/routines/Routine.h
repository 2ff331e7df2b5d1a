#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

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
    std::coroutine_handle<> current;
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
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<detail::RoutineState> state;
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any
        std::exception_ptr exception;
        bool finished = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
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
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace engine
