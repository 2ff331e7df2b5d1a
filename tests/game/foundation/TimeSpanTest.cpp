/*
 * Checks the tick-based time span: splitting into components, conversion from fractional seconds,
 * arithmetic, and errors on results that do not fit. Divisions and components drop the remainder
 * toward zero, while conversions from fractional seconds round to the nearest unit. Results out of
 * range throw instead of wrapping around.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "game/foundation/TimeSpan.h"

namespace game {
namespace {

TEST(TimeSpanTest, SplitsIntoComponentsTruncatingTowardZero) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
    };
    // In the second case 61 seconds carry into 62 minutes and 1 second, and those into 26 hours
    // and 2 minutes, which gives 1 day, 2:02:01. One tick short of a second shows 999
    // milliseconds, not a rounded 1000. A negative span has negative components throughout.
    const Case cases[] = {
        {TimeSpan::FromSeconds(90), 0, 0, 1, 30, 0},
        {TimeSpan(25, 61, 61), 1, 2, 2, 1, 0},
        {TimeSpan::FromMilliseconds(86'400'000 + 1'234), 1, 0, 0, 1, 234},
        {TimeSpan::FromTicks(TimeSpan::TicksPerSecond - 1), 0, 0, 0, 0, 999},
        {-TimeSpan(1, 30, 15), 0, -1, -30, -15, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.span.Ticks();
        EXPECT_EQ(c.span.Hours(), c.hours) << c.span.Ticks();
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.span.Ticks();
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.span.Ticks();
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds) << c.span.Ticks();
    }
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(2500).TotalSeconds(), 2.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-36).TotalDays(), -1.5);
}

TEST(TimeSpanTest, FractionalSecondsRoundToTicksOrMilliseconds) {
    // A second has 10,000,000 ticks, so 1.25 seconds are 12,500,000.
    EXPECT_EQ(TimeSpan::FromSecondsF(1.25).Ticks(), 12'500'000);
    EXPECT_EQ(TimeSpan::FromSecondsF(0.00000006).Ticks(), 1);  // 0.6 ticks
    EXPECT_EQ(TimeSpan::FromSecondsF(-0.00000006).Ticks(), -1);
    // 1000.6 milliseconds round to 1001, and the negative value mirrors that. The 0.4 milliseconds
    // further down round to nothing.
    EXPECT_EQ(TimeSpan::FromSecondsRoundedToMilliseconds(1.0006), TimeSpan::FromMilliseconds(1001));
    EXPECT_EQ(TimeSpan::FromSecondsRoundedToMilliseconds(-1.0006),
              TimeSpan::FromMilliseconds(-1001));
    EXPECT_EQ(TimeSpan::FromSecondsRoundedToMilliseconds(0.0004), TimeSpan::Zero());
    // Not-a-number and infinity are reported as overflow, just like finite values that are too
    // large.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        EXPECT_THROW(TimeSpan::FromSecondsF(bad), std::overflow_error) << bad;
        EXPECT_THROW(TimeSpan::FromSecondsRoundedToMilliseconds(bad), std::overflow_error) << bad;
    }
}

TEST(TimeSpanTest, ArithmeticAndOrder) {
    const TimeSpan interval = TimeSpan::FromMinutes(10);
    const TimeSpan elapsed = TimeSpan::FromMinutes(35) + TimeSpan::FromSeconds(20);
    // Dividing two spans counts whole intervals: 35:20 holds three of 10 minutes, and the next
    // line gets the remaining 5:20.
    EXPECT_EQ(elapsed / interval, 3);
    EXPECT_EQ(elapsed - interval * 3, TimeSpan(0, 5, 20));
    // -3 and not -4, because the quotient is cut toward zero.
    EXPECT_EQ(-elapsed / interval, -3);
    TimeSpan total;
    total += TimeSpan::FromDays(1);
    total -= TimeSpan::FromHours(1);
    EXPECT_EQ(total, TimeSpan(23, 0, 0));
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
    EXPECT_GT(TimeSpan::Zero(), -TimeSpan::FromTicks(1));
}

TEST(TimeSpanTest, OverflowAndZeroDivisionThrowInsteadOfWrapping) {
    // Being constexpr, these two can be used in the lambdas below without a capture.
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    // Wrapped in functions so that each expression throws inside its own check and not while the
    // array is built. The cases sit right at the edge: max / 2 + 1 doubled is max + 1, and
    // negating min fails because the negative side reaches one further than the positive.
    const std::function<TimeSpan()> overflows[] = {
        [] { return TimeSpan(max) + TimeSpan(1); },
        [] { return TimeSpan(min) - TimeSpan(1); },
        [] { return -TimeSpan(min); },
        [] { return TimeSpan(max / 2 + 1) * 2; },
        [] { return TimeSpan::FromDays(max / TimeSpan::TicksPerDay + 1); },
        [] { return TimeSpan::FromSeconds(min / TimeSpan::TicksPerSecond - 1); },
        [] { return TimeSpan(std::numeric_limits<int>::max(), 0, 0); },
        [] { return TimeSpan(TimeSpan(min) / TimeSpan(-1)); },
    };
    for (std::size_t i = 0; i < std::size(overflows); ++i) {
        EXPECT_THROW(overflows[i](), std::overflow_error) << "case " << i;
    }
    EXPECT_THROW(TimeSpan::FromSeconds(5) / TimeSpan::Zero(), std::domain_error);
    // The negative of max still fits, so dividing by -1 overflows for min alone.
    EXPECT_EQ(TimeSpan(max) / TimeSpan(-1), -max);
}

}  // namespace
}  // namespace game
