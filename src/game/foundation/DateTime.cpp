/*
 * Converts instants between ticks since 0001-01-01, calendar dates, Unix seconds, the system clock
 * and the device's local time, and moves them by time spans. Calendar work goes through day counts
 * relative to 1970, which the two civil helpers turn into dates and back. Zone work floors the
 * ticks to Unix seconds and asks the C library for the offset at that second. Zone conversions
 * stop at the ends of the range, while construction and the arithmetic operators throw there.
 */
#include "game/foundation/DateTime.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace game {

namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Exact, because the epoch falls on a midnight: 621,355,968,000,000,000 ticks are 719,162 days.
constexpr std::int64_t DaysFrom0001ToUnixEpoch = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithms).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // January and February count as the last months of the previous year, so a leap day is the
    // last day of its counted year and shifts no later month.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are first moved down by 399 to land in the
    // earlier 400-year era.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
    // April, 61 for May.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146,097 days, and 719,468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 itself the era is 4 and dayOfEra 135,080, which gives 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The inverse of DaysFromCivil, working in the same years that begin in March.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365. On the era's last day, 146,096, this leaves
    // 145,999 and so year 399, where a plain division would give 400.
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives index 0 (March), day 31 gives index 1 (April).
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // Needs the month set just above: January and February go back to the following calendar year.
    year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2));
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (!DateTime::IsValidTicks(ticks)) {
        throw std::out_of_range("Date-time ticks outside the years 1 to 9999: " +
                                std::to_string(ticks));
    }
    return ticks;
}

// Whole seconds, rounded toward the past also before 1970.
std::int64_t FloorSeconds(std::int64_t ticks) {
    const std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    // One tick before 1970 divides to 0 with remainder -1 and becomes second -1; exactly
    // -10,000,000 ticks has no remainder and stays -1.
    return ticks % TimeSpan::TicksPerSecond < 0 ? seconds - 1 : seconds;
}

// A local offset may push the first or last day past the representable range; conversions
// stop at the edge instead of failing, so the default (minimum) instant converts safely.
std::int64_t ClampedTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Offset of the device's time zone from universal time at the given Unix second.
std::int64_t LocalOffsetSeconds(std::time_t unixSeconds) {
    std::tm local{};
    localtime_r(&unixSeconds, &local);
    // Seconds east of universal time, daylight saving included, so local time is universal time
    // plus this value.
    return local.tm_gmtoff;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks(CheckedTicks(ticks)), kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind(kind) {
    // The month is tested before DaysInMonth uses it. Second 60 is refused, so leap seconds cannot
    // be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw std::out_of_range("Not a date-time between the years 1 and 9999");
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        DaysFrom0001ToUnixEpoch;
    ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::UtcNow() { return FromSystemClock(std::chrono::system_clock::now()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point point) {
    // Floor, not truncation, keeps times before 1970 in order: 1 ns before the epoch becomes tick
    // -1, not 0.
    const TickDuration sinceEpoch = std::chrono::floor<TickDuration>(point.time_since_epoch());
    return DateTime(UnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limits are compared in seconds, before the multiplication below, which could overflow
    // for a large argument.
    if (seconds > (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond ||
        seconds < -UnixEpochTicks / TimeSpan::TicksPerSecond) {
        throw std::out_of_range("Unix time outside the years 1 to 9999: " +
                                std::to_string(seconds));
    }
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

void DateTime::CivilDate(int& year, int& month, int& day) const {
    CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysFrom0001ToUnixEpoch, year, month, day);
}

int DateTime::Year() const {
    int year, month, day;
    CivilDate(year, month, day);
    return year;
}

int DateTime::Month() const {
    int year, month, day;
    CivilDate(year, month, day);
    return month;
}

int DateTime::Day() const {
    int year, month, day;
    CivilDate(year, month, day);
    return day;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset is looked up at the instant taken as universal, then corrected once so that
    // instants next to a daylight-saving change land on the right side of it.
    const std::int64_t localSeconds = FloorSeconds(ticks - UnixEpochTicks);
    std::int64_t offset = LocalOffsetSeconds(static_cast<std::time_t>(localSeconds));
    // Example: a zone moves from +1 to +2 hours at 01:00 universal. For local 01:30 the first
    // lookup, at 01:30 universal, gives +2; the second, at 23:30 the day before, gives the correct
    // +1, so the result is 00:30.
    offset = LocalOffsetSeconds(static_cast<std::time_t>(localSeconds - offset));
    return DateTime(ClampedTicks(ticks - offset * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    const std::int64_t unixSeconds = FloorSeconds(ticks - UnixEpochTicks);
    // One lookup is enough here, because the ticks already count as universal time.
    const std::int64_t offset = LocalOffsetSeconds(static_cast<std::time_t>(unixSeconds));
    return DateTime(ClampedTicks(ticks + offset * TimeSpan::TicksPerSecond), DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const {
    // ToUniversalTime would treat Unspecified as local and shift it, so it is called for Local
    // instants only.
    const DateTime universal = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    const std::int64_t unixSeconds = FloorSeconds(universal.ticks - UnixEpochTicks);
    return TimeSpan::FromSeconds(LocalOffsetSeconds(static_cast<std::time_t>(unixSeconds)));
}

DateTime DateTime::AtUtcOffset(TimeSpan offset) const {
    const DateTime universal = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    // The result doesn't remember the offset: a later ToUniversalTime subtracts the device's own.
    return DateTime(ClampedTicks(universal.ticks + offset.Ticks()), DateTimeKind::Local);
}

std::chrono::system_clock::time_point DateTime::ToSystemClock() const {
    using Clock = std::chrono::system_clock;
    const DateTime universal = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    const TickDuration sinceEpoch(universal.ticks - UnixEpochTicks);
    // The system clock counts finer units in 64 bits and spans fewer years than a date-time.
    if (sinceEpoch < std::chrono::ceil<TickDuration>(Clock::time_point::min().time_since_epoch()) ||
        sinceEpoch >
            std::chrono::floor<TickDuration>(Clock::time_point::max().time_since_epoch())) {
        throw std::out_of_range("Date-time outside the system clock's range: " +
                                universal.ToString());
    }
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(sinceEpoch));
}

std::int64_t DateTime::ToUnixSeconds() const {
    const DateTime universal = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    return FloorSeconds(universal.ticks - UnixEpochTicks);
}

std::string DateTime::ToString() const {
    int year, month, day;
    CivilDate(year, month, day);
    char text[80];  // room for any int in every field, so nothing is ever cut
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, Hour(),
                  Minute(), Second());
    return text;
}

DateTime DateTime::PlusClamped(TimeSpan span) const {
    const std::int64_t delta = span.Ticks();
    // Subtracting from MaxTicks avoids the overflow that ticks + delta could cause. With a
    // negative delta the sum cannot overflow, since ticks is never negative.
    if (delta > 0 && ticks > MaxTicks - delta) return DateTime(MaxTicks, kind);
    if (delta < 0 && ticks + delta < 0) return DateTime(0, kind);
    return DateTime(ticks + delta, kind);
}

DateTime& DateTime::operator+=(TimeSpan span) {
    const std::int64_t delta = span.Ticks();
    // Both checks are written so that they cannot overflow themselves, whatever the span.
    if ((delta > 0 && ticks > MaxTicks - delta) || (delta < 0 && ticks + delta < 0)) {
        throw std::out_of_range("Date-time arithmetic leaves the years 1 to 9999");
    }
    // Reached only after the check, so a throw leaves the instant unchanged.
    ticks += delta;
    return *this;
}

DateTime& DateTime::operator-=(TimeSpan span) {
    const std::int64_t delta = span.Ticks();
    // The mirror of the checks in operator+=. It doesn't negate delta and reuse them, because the
    // smallest 64-bit value has no positive counterpart.
    if ((delta > 0 && ticks - delta < 0) || (delta < 0 && ticks > MaxTicks + delta)) {
        throw std::out_of_range("Date-time arithmetic leaves the years 1 to 9999");
    }
    ticks -= delta;
    return *this;
}

}  // namespace game
