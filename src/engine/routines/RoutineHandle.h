#pragma once

#include <memory>

namespace engine {

class RoutineScheduler;
namespace detail {
struct ScheduledRoutine;
}

// Identifies one started routine, to stop it or to ask whether it still runs. Empty when the
// routine could not start or ended during its start.
class RoutineHandle final {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.entry.owner_before(b.entry) && !b.entry.owner_before(a.entry);
    }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::ScheduledRoutine> entry)
        : entry(std::move(entry)) {}

    std::weak_ptr<detail::ScheduledRoutine> entry;
};

}  // namespace engine
