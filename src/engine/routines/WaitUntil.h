#pragma once

#include <functional>
#include <utility>

#include "engine/routines/Routine.h"

namespace engine {

// `co_await WaitUntil{[&] { return ready; }}` in a routine: the condition is tested once per
// frame step, from the next one on, and the routine resumes at the first step it holds.
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) noexcept {
        detail::RoutineWait& wait = routine.promise().state->wait;
        wait = {};
        wait.kind = detail::RoutineWait::Kind::Until;
        wait.condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
