#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class Time;

namespace detail {
struct ScheduledRoutine {
    const void* host = nullptr;
    std::string name;  // empty unless started by name
    Routine routine;   // owns the coroutine frames
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    bool running = false;  // being resumed right now
    bool stopped = false;
};
}  // namespace detail

// Runs the timed routines of a scene. Routines resume once per frame step, in the order they
// were started, after the components' frame update. A routine belongs to a host (the component
// that started it); stopping the host's routines ends them without running any further code of
// theirs. An error thrown inside a routine ends it and comes out of Start or Step.
class RoutineScheduler final {
public:
    explicit RoutineScheduler(const Time& time) : time(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait.
    RoutineHandle Start(const void* host, Routine routine, std::string name = {});
    void Stop(const RoutineHandle& handle);
    void StopByName(const void* host, std::string_view name);
    void StopAll(const void* host);
    void StopEverything();

    // Resumes every routine whose wait is over.
    void Step();

    std::size_t RunningCount(const void* host) const;
    std::size_t RunningCount() const;

private:
    void Resume(detail::ScheduledRoutine& entry);
    bool WaitIsOver(detail::ScheduledRoutine& entry) const;
    void SetDeadline(detail::ScheduledRoutine& entry) const;
    void End(detail::ScheduledRoutine& entry);
    void EndMatching(const std::function<bool(const detail::ScheduledRoutine&)>& matches);
    void Compact();

    const Time& time;
    std::vector<std::shared_ptr<detail::ScheduledRoutine>> routines;
    int stepping = 0;
};

}  // namespace engine
