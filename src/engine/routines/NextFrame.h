#pragma once

#include "engine/routines/Routine.h"

namespace engine {

// `co_await NextFrame{}` in a routine: resumes at the next frame step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        detail::RoutineWait& wait = routine.promise().state->wait;
        wait = {};
        wait.kind = detail::RoutineWait::Kind::NextFrame;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
