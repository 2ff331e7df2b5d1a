#pragma once

#include <string>

#include "game/foundation/TimeSpan.h"

namespace game {

// The duration texts of the game's screens, in one vocabulary ("1h 5m 3s", "05m 03s", "-30m").
// The largest unit shown counts the whole span (a 26-hour span shows 26h, never 2h), smaller
// units are components, seconds are truncated, and a negative span shows as zero.
class TimeSpanTexts final {
public:
    // "1h 5m 3s": mission durations, the offer window timer.
    static std::string HoursMinutesSeconds(TimeSpan span);
    // "01h 05m 03s": the running mission timer.
    static std::string HoursMinutesSecondsPadded(TimeSpan span);
    // "1h 5m 3s", or "5m 3s" below one hour: offer icon timers.
    static std::string CompactHoursMinutesSeconds(TimeSpan span);
    // "1h 5m" above one hour, else "5m 3s" (an hour exactly is "60m 0s"): the more-gold window.
    static std::string HoursMinutesOrMinutesSeconds(TimeSpan span);
    // "5m 3s": the spin recovery timer.
    static std::string MinutesSeconds(TimeSpan span);
    // "05m 03s": booster timers of the era panel.
    static std::string MinutesSecondsPadded(TimeSpan span);
    // "1h 5m": booster rewards in the advertisement reward window.
    static std::string HoursMinutes(TimeSpan span);
    // "4h": booster entries of the market.
    static std::string Hours(TimeSpan span);
    // "-30m": mission time saved by watching an advertisement.
    static std::string MinusMinutes(TimeSpan span);
};

}  // namespace game
