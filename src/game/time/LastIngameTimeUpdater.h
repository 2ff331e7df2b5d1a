#pragma once

#include "game/core/IUpdatable.h"

namespace engine {
class Time;
}

namespace game {

class LastIngameTimeProvider;

// Runs the in-game clock: every frame it adds the real time passed since the last frame. The
// mark starts at 0, so the first step also counts the loading time since the application
// started. After a pause the main component moves the clock by the pause itself and sets the
// mark to now, so the pause is not counted twice.
class LastIngameTimeUpdater final : public IUpdatable {
public:
    // Reads the engine's real time since the application started, the clock pauses are
    // measured on too.
    LastIngameTimeUpdater(LastIngameTimeProvider& timeProvider, const engine::Time& time)
        : timeProvider(timeProvider), time(time) {}

    void UpdateProcess() override;
    // Sets the mark to now.
    void Reset();
    void SetLastRealtimeSinceStartup(double seconds) { lastRealtimeSinceStartup = seconds; }
    double LastRealtimeSinceStartup() const { return lastRealtimeSinceStartup; }

private:
    LastIngameTimeProvider& timeProvider;
    const engine::Time& time;
    double lastRealtimeSinceStartup = 0;
};

}  // namespace game
