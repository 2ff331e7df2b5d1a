/*
 * Writes a duration by picking the largest unit that fits and adding the next smaller one when it
 * is not zero. Duration does the arithmetic, Count joins a number with its localized or built-in
 * sign, and Shortening and Range build on Duration's text.
 */
#include "game/economy/TimeSpanTexts.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "game/localization/ILocalizator.h"

namespace game {

namespace {

struct Unit {
    std::int64_t ticks;
    const char* key;
    const char* sign;  // without a localized sign
};

// Duration searches from the front and takes the following entry as the smaller unit, so the order
// must stay from largest to smallest.
constexpr std::array<Unit, 3> Units = {{
    {TimeSpan::TicksPerHour, "TimeSpan_hours", "h"},
    {TimeSpan::TicksPerMinute, "TimeSpan_minutes", "m"},
    {TimeSpan::TicksPerSecond, "TimeSpan_seconds", "s"},
}};

std::string Count(const Unit& unit, std::string number, const ILocalizator* localizator) {
    std::string text;
    if (localizator != nullptr && localizator->LocalizeTextFormat(unit.key, number, text) &&
        !text.empty()) {
        return text;
    }
    return number + unit.sign;
}

}  // namespace

std::string TimeSpanTexts::Duration(TimeSpan span, const ILocalizator* localizator) {
    const std::int64_t ticks = span.Ticks() > 0 ? span.Ticks() : 0;
    std::size_t first = 0;  // the largest unit with a whole one in the span; seconds at least
    while (first + 1 < Units.size() && ticks < Units[first].ticks) ++first;
    std::string text = Count(Units[first], std::to_string(ticks / Units[first].ticks), localizator);
    // Seconds have no entry after them, so going on would read past the array.
    if (first + 1 == Units.size()) return text;
    const Unit& next = Units[first + 1];
    // For 2h 5m 30s the remainder of 330 seconds holds 5 whole minutes, written 05; the 30 seconds
    // are dropped.
    const std::int64_t part = ticks % Units[first].ticks / next.ticks;
    if (part == 0) return text;
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(part));
    return text + " " + Count(next, digits, localizator);
}

std::string TimeSpanTexts::Shortening(TimeSpan span, const ILocalizator* localizator) {
    return "-" + Duration(span, localizator);
}

std::string TimeSpanTexts::Range(TimeSpan shortest, TimeSpan longest,
                                 const ILocalizator* localizator) {
    const std::string from = Duration(shortest, localizator);
    const std::string to = Duration(longest, localizator);
    // The texts are compared, not the spans, so 2h 5m 10s and 2h 5m 40s show as one duration.
    return from == to ? from : from + "–" + to;
}

}  // namespace game
