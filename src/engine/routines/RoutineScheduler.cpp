/*
 * Drives started routines from one wait to the next. Start runs a routine up to its first wait;
 * each Step then resumes those whose wait is over, and Resume stamps the new wait with its frame
 * and deadline, or ends the routine. Ending takes two stages: End marks the entry stopped and
 * destroys its frames unless it is executing, and Compact drops it from the list, though not while
 * a Step is walking it.
 */
#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Keeps rounding in the clock sums from costing a frame: a deadline of 10.5 counts as reached at
// 10.4999995.
constexpr double DeadlineEpsilon = 1e-6;
}

bool RoutineHandle::IsRunning() const {
    const auto alive = entry.lock();
    return alive && !alive->stopped;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const void* host, Routine routine, std::string name) {
    if (!routine.IsValid()) return {};
    auto entry = std::make_shared<detail::ScheduledRoutine>();
    entry->host = host;
    entry->name = std::move(name);
    entry->routine = std::move(routine);
    // Set before the first resume, as awaitables reach the wait through the promise's state.
    entry->routine.handle.promise().state = entry->state;
    entry->state->current = entry->routine.handle;
    routines.push_back(entry);
    Resume(*entry);
    if (entry->stopped) {
        Compact();
        return {};
    }
    return RoutineHandle(entry);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto entry = handle.entry.lock()) End(*entry);
    Compact();
}

void RoutineScheduler::StopByName(const void* host, std::string_view name) {
    EndMatching([&](const detail::ScheduledRoutine& entry) {
        return entry.host == host && !entry.name.empty() && entry.name == name;
    });
}

void RoutineScheduler::StopAll(const void* host) {
    EndMatching([&](const detail::ScheduledRoutine& entry) { return entry.host == host; });
}

void RoutineScheduler::StopEverything() {
    EndMatching([](const detail::ScheduledRoutine&) { return true; });
}

void RoutineScheduler::EndMatching(
    const std::function<bool(const detail::ScheduledRoutine&)>& matches) {
    // Collected first: ending a routine destroys its locals, whose destructors may start or
    // stop other routines.
    std::vector<std::shared_ptr<detail::ScheduledRoutine>> ending;
    for (const auto& entry : routines) {
        if (!entry->stopped && matches(*entry)) ending.push_back(entry);
    }
    for (const auto& entry : ending) End(*entry);
    Compact();
}

void RoutineScheduler::Step() {
    ++stepping;
    struct StepGuard {
        RoutineScheduler& scheduler;
        ~StepGuard() {
            // Lowered before Compact, which does nothing while a step is under way.
            --scheduler.stepping;
            scheduler.Compact();
        }
    } guard{*this};
    // Routines started during this step wait for the next one: their first wait began now.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copied pointer, since a resumed routine may start others and reallocate the list.
        const std::shared_ptr<detail::ScheduledRoutine> entry = routines[i];
        if (entry->stopped || !WaitIsOver(*entry)) continue;
        Resume(*entry);
    }
}

std::size_t RoutineScheduler::RunningCount(const void* host) const {
    return static_cast<std::size_t>(
        std::count_if(routines.begin(), routines.end(),
                      [&](const auto& e) { return e->host == host && !e->stopped; }));
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines.begin(), routines.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::Resume(detail::ScheduledRoutine& entry) {
    // Cleared so that a suspension that writes no wait is not judged by the previous one; as kind
    // None it resumes in a later frame.
    entry.state->wait = {};
    entry.running = true;
    entry.state->current.resume();
    entry.running = false;
    Routine::promise_type& root = entry.routine.handle.promise();
    if (root.finished || entry.stopped) {
        // Copied first because End destroys the promise that holds it.
        const std::exception_ptr error = root.exception;
        End(entry);
        if (error) {
            // An error leaves Start before its own Compact, so the entry is dropped here; inside a
            // Step this is put off.
            Compact();
            std::rethrow_exception(error);
        }
        return;
    }
    SetDeadline(entry);
}

void RoutineScheduler::SetDeadline(detail::ScheduledRoutine& entry) const {
    detail::RoutineWait& wait = entry.state->wait;
    wait.frame = time.FrameCount();
    if (wait.kind == detail::RoutineWait::Kind::Seconds) {
        wait.deadline = time.TimeSinceStart() + wait.seconds;
        wait.deadlineSet = true;
    } else if (wait.kind == detail::RoutineWait::Kind::RealSeconds) {
        wait.deadline = time.RealTimeSinceStartup() + wait.seconds;
        wait.deadlineSet = true;
    }
}

bool RoutineScheduler::WaitIsOver(detail::ScheduledRoutine& entry) const {
    detail::RoutineWait& wait = entry.state->wait;
    // A wait begun in frame 7 holds for the whole of frame 7, even at 0 seconds, and can end from
    // frame 8 on.
    if (time.FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case detail::RoutineWait::Kind::None:
        case detail::RoutineWait::Kind::NextFrame:
            return true;
        case detail::RoutineWait::Kind::Seconds:
            return time.TimeSinceStart() + DeadlineEpsilon >= wait.deadline;
        case detail::RoutineWait::Kind::RealSeconds:
            return time.RealTimeSinceStartup() + DeadlineEpsilon >= wait.deadline;
        case detail::RoutineWait::Kind::Until:
            return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::End(detail::ScheduledRoutine& entry) {
    // Tests both: a routine stopped while executing is already marked but still owns its frames,
    // and Resume calls End again to destroy them.
    if (entry.stopped && !entry.routine.IsValid()) return;
    entry.stopped = true;
    // A routine that stops itself (or its host) keeps its frame until it has suspended.
    if (entry.running) return;
    // Moved out first, so a destructor that stops this routine again meets an empty one and
    // returns above.
    Routine finished = std::move(entry.routine);  // destroys the frames, locals included
    entry.state->wait = {};
}

void RoutineScheduler::Compact() {
    if (stepping > 0) return;
    std::erase_if(routines, [](const auto& entry) { return entry->stopped && !entry->running; });
}

}  // namespace engine
