#include "game/time/LastIngameTimeUpdater.h"

#include "engine/core/Time.h"
#include "game/time/LastIngameTimeProvider.h"

namespace game {

void LastIngameTimeUpdater::UpdateProcess() {
    const double now = time.RealTimeSinceStartup();
    // A mark ahead of the clock (set by hand) never moves the in-game clock back. The clock
    // stops at the end of the calendar rather than failing the frame.
    if (now > lastRealtimeSinceStartup) {
        timeProvider.SetTime(timeProvider.Time().PlusClamped(
            TimeSpan::FromSecondsF(now - lastRealtimeSinceStartup)));
    }
    lastRealtimeSinceStartup = now;
}

void LastIngameTimeUpdater::Reset() { lastRealtimeSinceStartup = time.RealTimeSinceStartup(); }

}  // namespace game
