#pragma once

namespace platform {
class RealtimeClock;
}

namespace game {

class LastIngameTimeProvider;

// Runs the in-game clock: every frame it adds the real time passed since the last frame. The
// mark starts at 0, so the first step also counts the loading time since the application
// started. After a pause the main component moves the clock by the pause itself and sets the
// mark to now, so the pause is not counted twice.
class LastIngameTimeUpdater final {
public:
    LastIngameTimeUpdater(LastIngameTimeProvider& timeProvider, const platform::RealtimeClock& realtimeClock)
        : timeProvider(timeProvider), realtimeClock(realtimeClock) {}

    void UpdateProcess();
    // Sets the mark to now.
    void Reset();
    void SetLastRealtimeSinceStartup(double seconds) { lastRealtimeSinceStartup = seconds; }
    double LastRealtimeSinceStartup() const { return lastRealtimeSinceStartup; }

private:
    LastIngameTimeProvider& timeProvider;
    const platform::RealtimeClock& realtimeClock;
    double lastRealtimeSinceStartup = 0;
};

}  // namespace game
