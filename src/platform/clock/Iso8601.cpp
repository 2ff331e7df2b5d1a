/*
 * Converts between a zoned time and fixed-width text. Formatting writes the local reading and then
 * the offset; parsing checks the layout, reads the digits at fixed positions, checks the ranges
 * and takes the offset off again to get UTC.
 */
#include "platform/clock/Iso8601.h"

#include <cstdio>

namespace platform {

namespace {

// Accepts digits only, so signs and spaces fail. On failure `value` may hold a partial number.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string FormatIso8601(const ZonedTime& time) {
    using namespace std::chrono;
    const sys_seconds local = time.Local();
    const sys_days day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss<seconds> clock(local - day);
    const long offset = time.utcOffset.count();
    // Sign and size are written apart, as the remainder of a negative number is negative too: -210
    // minutes gives '-', 3 and 30, so "-03:30".
    const long offsetAbs = offset < 0 ? -offset : offset;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld%c%02ld:%02ld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()), offset < 0 ? '-' : '+',
                  offsetAbs / 60, offsetAbs % 60);
    return text;
}

std::optional<ZonedTime> ParseIso8601(std::string_view text) {
    using namespace std::chrono;
    int y, mo, d, h, mi, s;
    // The length is tested first, which keeps the fixed indexes inside the text.
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
        !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi) || !ReadNumber(text, 17, 2, s))
        return std::nullopt;
    minutes offset{0};
    // "Z" leaves the offset at zero.
    if (text.size() == 20 && text[19] == 'Z') {
    } else if (text.size() == 25 && (text[19] == '+' || text[19] == '-') && text[22] == ':') {
        int oh, om;
        if (!ReadNumber(text, 20, 2, oh) || !ReadNumber(text, 23, 2, om) || om > 59 || oh > 18)
            return std::nullopt;
        // The sign covers hours and minutes together: "-03:30" becomes -210.
        offset = minutes(oh * 60 + om) * (text[19] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    // ok() turns down dates such as 30 February before they are converted to days.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const sys_seconds local = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    return ZonedTime::FromLocal(local, offset);
}

}  // namespace platform
