#pragma once

#include "engine/routines/Routine.h"

namespace engine {

// `co_await WaitSeconds{2.0f}` in a routine: resumes at the first frame step at which the scaled
// time has advanced by the given seconds (never in the frame the wait began; a time scale of 0
// holds it).
struct WaitSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::RoutineWait& wait = routine.promise().state->wait;
        wait = {};
        wait.kind = detail::RoutineWait::Kind::Seconds;
        wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
