#pragma once

#include "game/foundation/DateTime.h"
#include "game/foundation/TimeSpan.h"

namespace platform {
class DeviceClock;
}

namespace game {

// Measures how long the game was in the background. The engine's real-time clock never jumps
// but usually stops while the device sleeps; the device's wall clock runs on through a sleep
// but can be set by hand. The span is the real-time one, or the wall clock's when that is
// longer (the device slept): a wall clock set back never shortens it. A wall clock set forward
// looks like a sleep; where the world time is known the start-up's rule (the world time minus
// the in-game clock) settles the span instead.
class PauseClock final {
public:
    explicit PauseClock(const platform::DeviceClock& wallClock) : wallClock(wallClock) {}

    // `realTime`: the engine's real time since start, in seconds.
    void Pause(double realTime);
    // What the engine's real-time clock counted since the pause.
    TimeSpan RealTimeSpan(double realTime) const;
    // The span since the pause as the wall clock bounds it (see above).
    TimeSpan Span(double realTime) const;
    double PauseRealTime() const { return pauseRealTime; }

private:
    DateTime WallNow() const;

    const platform::DeviceClock& wallClock;
    double pauseRealTime = 0;
    DateTime pauseWallTime;
};

}  // namespace game
