#pragma once

#include "engine/routines/Routine.h"

namespace engine {

// `co_await WaitSecondsRealtime{1.0f}`: like WaitSeconds, on the unscaled real clock, so it also
// ends while the time scale is 0.
struct WaitSecondsRealtime {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::RoutineWait& wait = routine.promise().state->wait;
        wait = {};
        wait.kind = detail::RoutineWait::Kind::RealSeconds;
        wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
