/*
 * Turns fractional seconds into ticks: both factories scale and round in double, then share one
 * range check before the integer cast.
 */
#include "game/foundation/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

namespace {

TimeSpan FromRoundedTicks(double ticks) {
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Casting NaN, an infinity or an out-of-range double to an integer is undefined behaviour, so
    // this must precede the cast.
    if (!std::isfinite(ticks) || ticks >= limit || ticks < -limit) {
        throw std::overflow_error("TimeSpan out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSecondsF(double seconds) {
    return FromRoundedTicks(std::round(seconds * static_cast<double>(TicksPerSecond)));
}

TimeSpan TimeSpan::FromSecondsRoundedToMilliseconds(double seconds) {
    // For example, 0.0126 s scales to 12.6, rounds to 13 ms and gives 130,000 ticks.
    return FromRoundedTicks(std::round(seconds * 1000.0) *
                            static_cast<double>(TicksPerMillisecond));
}

}  // namespace game
