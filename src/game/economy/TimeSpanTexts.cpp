/*
 * Turns a time span into short texts for the screen. Each public method passes its span through
 * Split, which clamps it and works out the totals and components, then hands the ones it needs to
 * Print. The formats differ in which unit leads: that unit takes a total, and the units after it
 * take components. No state is kept between calls.
 */
#include "game/economy/TimeSpanTexts.h"

#include <cstdint>
#include <cstdio>

namespace game {

namespace {

struct Parts {
    std::int64_t totalHours;
    std::int64_t totalMinutes;
    int minutes;
    int seconds;
};

Parts Split(TimeSpan span) {
    // Clamping comes before any division, so no field can carry a minus sign into a text.
    if (span < TimeSpan::Zero()) span = TimeSpan::Zero();
    return Parts{span.Ticks() / TimeSpan::TicksPerHour, span.Ticks() / TimeSpan::TicksPerMinute,
                 span.Minutes(), span.Seconds()};
}

template <typename... Args>
std::string Print(const char* format, Args... args) {
    char text[64];
    // The returned length excludes the terminating zero and must stay below 64, since it sizes the
    // string.
    const int length = std::snprintf(text, sizeof text, format, args...);
    return std::string(text, static_cast<std::size_t>(length));
}

// std::int64_t may be plain long, while %lld requires long long.
long long Wide(std::int64_t value) { return static_cast<long long>(value); }

}  // namespace

std::string TimeSpanTexts::HoursMinutesSeconds(TimeSpan span) {
    const Parts p = Split(span);
    return Print("%lldh %dm %ds", Wide(p.totalHours), p.minutes, p.seconds);
}

std::string TimeSpanTexts::HoursMinutesSecondsPadded(TimeSpan span) {
    const Parts p = Split(span);
    return Print("%02lldh %02dm %02ds", Wide(p.totalHours), p.minutes, p.seconds);
}

std::string TimeSpanTexts::CompactHoursMinutesSeconds(TimeSpan span) {
    const Parts p = Split(span);
    if (p.totalHours > 0) return HoursMinutesSeconds(span);
    return Print("%dm %ds", p.minutes, p.seconds);
}

std::string TimeSpanTexts::HoursMinutesOrMinutesSeconds(TimeSpan span) {
    if (span > TimeSpan::FromHours(1)) return HoursMinutes(span);
    return MinutesSeconds(span);
}

std::string TimeSpanTexts::MinutesSeconds(TimeSpan span) {
    const Parts p = Split(span);
    // The minutes are the total, so 1h 5m 3s gives "65m 3s".
    return Print("%lldm %ds", Wide(p.totalMinutes), p.seconds);
}

std::string TimeSpanTexts::MinutesSecondsPadded(TimeSpan span) {
    const Parts p = Split(span);
    return Print("%02lldm %02ds", Wide(p.totalMinutes), p.seconds);
}

std::string TimeSpanTexts::HoursMinutes(TimeSpan span) {
    const Parts p = Split(span);
    return Print("%lldh %dm", Wide(p.totalHours), p.minutes);
}

std::string TimeSpanTexts::Hours(TimeSpan span) {
    return Print("%lldh", Wide(Split(span).totalHours));
}

std::string TimeSpanTexts::MinusMinutes(TimeSpan span) {
    return Print("-%lldm", Wide(Split(span).totalMinutes));
}

}  // namespace game
