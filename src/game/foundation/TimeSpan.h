/*
 * Stores a duration as one signed 64-bit tick count and computes on that integer. The unit
 * factories, the three-part constructor and the arithmetic operators go through the checked
 * helpers at the end of the class, which throw before a wrapped result can be stored. Reading goes
 * the other way: whole parts come from integer division and remainder, the Total values from
 * division in double.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>

namespace game {

// A duration counted in 100-nanosecond ticks: booster and offer times, refill intervals,
// time away. Whole-unit accessors truncate toward zero. Arithmetic that leaves the 64-bit tick
// range throws std::overflow_error instead of wrapping, so a damaged saved value cannot turn
// into a wrong but plausible time.
class TimeSpan final {
public:
    // Each unit builds on the one before it, so a second is 10,000,000 ticks and a day is
    // 864,000,000,000.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    // Parts may be negative or exceed their usual range: (1, 90, 0) is 2 hours 30 minutes. Each
    // product and each sum is checked in 64 bits; an hour count near the int limit throws.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks(Add(Add(Multiply(hours, TicksPerHour), Multiply(minutes, TicksPerMinute)),
                    Multiply(seconds, TicksPerSecond))) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromSeconds(std::int64_t seconds) {
        return TimeSpan(Multiply(seconds, TicksPerSecond));
    }
    static constexpr TimeSpan FromMinutes(std::int64_t minutes) {
        return TimeSpan(Multiply(minutes, TicksPerMinute));
    }
    static constexpr TimeSpan FromHours(std::int64_t hours) {
        return TimeSpan(Multiply(hours, TicksPerHour));
    }
    static constexpr TimeSpan FromDays(std::int64_t days) {
        return TimeSpan(Multiply(days, TicksPerDay));
    }
    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds) {
        return TimeSpan(Multiply(milliseconds, TicksPerMillisecond));
    }
    // Fractional seconds, rounded to the nearest tick; std::overflow_error when out of range.
    static TimeSpan FromSecondsF(double seconds);
    // Fractional seconds rounded to whole milliseconds (half away from zero).
    static TimeSpan FromSecondsRoundedToMilliseconds(double seconds);

    constexpr std::int64_t Ticks() const { return ticks; }
    // The longest span is about 10.7 million days, so the cast to int loses nothing.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // This is the part left over after whole days, not the total: 25 hours reads as 1 day and 1
    // hour. The parts of a negative span are zero or negative, so -90 minutes reads as -1 hour and
    // -30 minutes.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks / TicksPerMillisecond % 1000);
    }
    // A double holds integers exactly only up to 2^53, about 28.5 years of ticks; beyond that the
    // Total values may lose single ticks.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks) / TicksPerMillisecond;
    }

    // The smallest 64-bit count has no positive counterpart, so negation uses the checked product
    // and throws for it.
    constexpr TimeSpan operator-() const { return TimeSpan(Multiply(ticks, -1)); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        // If Add throws, the assignment does not happen and the span keeps its old value.
        ticks = Add(ticks, other.ticks);
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks = Subtract(ticks, other.ticks);
        return *this;
    }
    // `a` is a by-value copy, so the compound operator changes only that copy and the caller's
    // span stays as it was.
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return a += b; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a -= b; }
    friend constexpr TimeSpan operator*(TimeSpan a, std::int64_t factor) {
        return TimeSpan(Multiply(a.ticks, factor));
    }
    // How many whole `b` fit in `a` (toward zero); throws std::domain_error for a zero `b`.
    friend constexpr std::int64_t operator/(TimeSpan a, TimeSpan b) {
        if (b.ticks == 0) throw std::domain_error("TimeSpan divided by a zero span");
        // Dividing the smallest count by -1 overflows, which is undefined for the built-in
        // division; Multiply turns that case into an exception.
        if (b.ticks == -1) return Multiply(a.ticks, -1);
        return a.ticks / b.ticks;
    }
    // Ticks are the only data member, so this orders spans by length, negative ones first, and
    // also supplies equality.
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    // The builtin returns true when the exact result does not fit. In a constant expression,
    // reaching the throw is a compile error.
    static constexpr std::int64_t Add(std::int64_t a, std::int64_t b) {
        std::int64_t result = 0;
        if (__builtin_add_overflow(a, b, &result)) throw std::overflow_error("TimeSpan overflow");
        return result;
    }
    static constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b) {
        std::int64_t result = 0;
        if (__builtin_sub_overflow(a, b, &result)) throw std::overflow_error("TimeSpan overflow");
        return result;
    }
    static constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b) {
        std::int64_t result = 0;
        if (__builtin_mul_overflow(a, b, &result)) throw std::overflow_error("TimeSpan overflow");
        return result;
    }

    std::int64_t ticks = 0;
};

}  // namespace game
