#pragma once

#include <string>

#include "game/foundation/TimeSpan.h"

namespace game {

class ILocalizator;

// The one way the game's screens write a duration: its two largest units, the first counting
// the whole span above it (a 26-hour span is "26h", never "1d 2h") and the second as two digits,
// left out when it is zero: "45s", "1m 05s", "30m", "2h 05m", "26h". Seconds are truncated, and
// zero or a negative span (a timer past its end) is "0s". Every timer, duration and booster
// length on screen reads this way, so a player learns one form. The unit signs are the
// language's ("TimeSpan_hours" is "{0}h", "{0}ч", "{0}時間"); without a localizator, or for a
// language without them, they are h, m and s.
class TimeSpanTexts final {
public:
    static std::string Duration(TimeSpan span, const ILocalizator* localizator = nullptr);
    // "-30m": time taken off a wait, such as watching an advertisement during a mission.
    static std::string Shortening(TimeSpan span, const ILocalizator* localizator = nullptr);
    // "10m" when both ends read the same, else "10m–30m": the booster lengths a chest may give.
    static std::string Range(TimeSpan shortest, TimeSpan longest,
                             const ILocalizator* localizator = nullptr);
};

}  // namespace game
