/*
 * Hands control between a routine and the one it awaits, keeping the shared state's current handle
 * on the innermost coroutine, the one the scheduler has to resume next.
 */
#include "engine/routines/Routine.h"

namespace engine {

void Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    promise.finished = true;
    if (!promise.continuation || promise.startingInParent) return;
    // Must precede the resume: the parent may at once await another routine, which sets current
    // itself.
    if (promise.state) promise.state->current = promise.continuation;
    promise.continuation.resume();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle.promise();
    child.state = awaiting.promise().state;
    child.continuation = awaiting;
    if (child.state) child.state->current = handle;
    child.startingInParent = true;
    handle.resume();
    child.startingInParent = false;
    if (!child.finished) return true;
    // The child ended without waiting, so the parent is innermost again.
    if (child.state) child.state->current = awaiting;
    return false;
}

void Routine::await_resume() {
    if (handle && handle.promise().exception) std::rethrow_exception(handle.promise().exception);
}

}  // namespace engine
