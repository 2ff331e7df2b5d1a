#include "game/time/PauseClock.h"

#include <algorithm>

#include "platform/clock/DeviceClock.h"

namespace game {

namespace {
// The wall clock reads whole seconds: below this it only says what the real-time clock says.
const TimeSpan WallClockResolution = TimeSpan::FromSeconds(2);
}  // namespace

void PauseClock::Pause(double realTime) {
    pauseRealTime = realTime;
    pauseWallTime = WallNow();
}

TimeSpan PauseClock::RealTimeSpan(double realTime) const {
    return TimeSpan::FromSecondsF(std::max(0.0, realTime - pauseRealTime));
}

TimeSpan PauseClock::Span(double realTime) const {
    const TimeSpan real = RealTimeSpan(realTime);
    const TimeSpan wall = WallNow() - pauseWallTime;
    return wall > real + WallClockResolution ? wall : real;
}

DateTime PauseClock::WallNow() const {
    return DateTime::FromUnixSeconds(wallClock.Now().utc.time_since_epoch().count());
}

}  // namespace game
