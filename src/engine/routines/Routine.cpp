#include "engine/routines/Routine.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    promise.finished = true;
    if (promise.continuation) {
        if (promise.state) promise.state->current = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();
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

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = handle.promise();
    child.state = awaiting.promise().state;
    child.continuation = awaiting;
    if (child.state) child.state->current = handle;
    return handle;
}

void Routine::await_resume() {
    if (handle && handle.promise().exception) std::rethrow_exception(handle.promise().exception);
}

}  // namespace engine
