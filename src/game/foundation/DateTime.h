#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "game/foundation/TimeSpan.h"

namespace game {

// Whether an instant is on the device's local clock or universal time; saved instants carry none.
enum class DateTimeKind { Unspecified, Utc, Local };

// An instant counted in 100-nanosecond ticks from 0001-01-01 00:00, within the years 1 to 9999.
// Every constructor and arithmetic step that leaves that range throws std::out_of_range.
// Comparison looks at ticks only, never at the kind.
class DateTime final {
public:
    static constexpr std::int64_t MaxTicks =
        3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsValidTicks(std::int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }
    static DateTime UtcNow();
    static DateTime Now();  // local time of the device
    static DateTime FromSystemClock(std::chrono::system_clock::time_point point);  // kind Utc
    static DateTime FromUnixSeconds(std::int64_t seconds);                         // kind Utc

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }

    // A Local instant becomes universal time through the device's time zone; Utc stays;
    // Unspecified is taken as local, as a saved instant read back is. Both conversions stop at
    // the minimum and maximum instants rather than failing.
    DateTime ToUniversalTime() const;
    // A Utc or Unspecified instant becomes the device's local time; Local stays.
    DateTime ToLocalTime() const;
    // The device's offset from universal time at this instant (seen as universal time unless
    // the kind is Local): what its time zone and daylight-saving rule give then.
    TimeSpan UtcOffset() const;
    // This instant as local ticks at a fixed offset from universal time (seen as universal
    // time unless the kind is Local), whatever the device's zone is now; kind Local.
    DateTime AtUtcOffset(TimeSpan offset) const;
    // Seen as universal time unless the kind is Local. Throws std::out_of_range for instants the
    // system clock cannot hold (before about 1678 or after about 2262 with nanosecond clocks).
    std::chrono::system_clock::time_point ToSystemClock() const;
    std::int64_t ToUnixSeconds() const;
    // "2026-12-23 11:29:42" (seconds truncated), for logs.
    std::string ToString() const;

    // This instant moved by the span, stopping at the minimum and maximum instants: for clocks
    // that run every frame and must never fail.
    DateTime PlusClamped(TimeSpan span) const;

    DateTime& operator+=(TimeSpan span);
    DateTime& operator-=(TimeSpan span);
    friend DateTime operator+(DateTime instant, TimeSpan span) { return instant += span; }
    friend DateTime operator-(DateTime instant, TimeSpan span) { return instant -= span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks - b.ticks); }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

private:
    void CivilDate(int& year, int& month, int& day) const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace game
