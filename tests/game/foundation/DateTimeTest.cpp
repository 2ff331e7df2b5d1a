/*
 * Tests DateTime, a tick count from the start of year 1 to the end of year 9999 together with a
 * kind. Range checks, calendar fields and system clock conversions come first and need no
 * particular time zone. The tests built on DateTimeZoneTest then set the TZ variable of the
 * process, because conversions between local and universal time depend on it. Equality ignores the
 * kind, so tests that care about it check Kind separately.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/foundation/DateTime.h"

namespace game {
namespace {

using std::chrono::system_clock;

TEST(DateTimeTest, TicksOutsideTheYearsOneToNineThousandNineHundredNinetyNineFail) {
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().Year(), 1);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
    // The upper limit is inclusive: MaxTicks itself is a valid instant and one tick more is not.
    EXPECT_NO_THROW(DateTime(DateTime::MaxTicks));
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    // One second before year 1. The next line is the first second of year 10000, so both limits
    // are tested right at the edge.
    EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(253'402'300'800), std::out_of_range);
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime::MinValue());
}

TEST(DateTimeTest, ArithmeticLeavingTheRangeFailsAndLeavesTheInstantAlone) {
    const TimeSpan tick = TimeSpan::FromTicks(1);
    // The lowest 64-bit number cannot be negated, so subtracting it must not be done by adding its
    // opposite. Adding it to a tick count must not wrap around into the valid range either.
    const TimeSpan huge = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min());
    DateTime instant = DateTime::MinValue();
    EXPECT_THROW(instant -= tick, std::out_of_range);
    EXPECT_THROW(instant += huge, std::out_of_range);
    EXPECT_THROW(instant -= huge, std::out_of_range);
    // The three failed operations above must not have stored a partial result.
    EXPECT_EQ(instant.Ticks(), 0);
    EXPECT_THROW(DateTime::MaxValue() + tick, std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue() + huge, std::out_of_range);
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan::FromTicks(DateTime::MaxTicks));
    EXPECT_EQ(DateTime(2024, 2, 28) + TimeSpan::FromDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 1) - TimeSpan::FromHours(1), DateTime(2024, 2, 29, 23, 0, 0));
}

TEST(DateTimeTest, ClampedArithmeticStopsAtTheEdgesInsteadOfFailing) {
    const TimeSpan huge = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::max());
    const TimeSpan hugeBack = TimeSpan::FromTicks(std::numeric_limits<std::int64_t>::min());
    // Five ticks below the limit, so adding a second, which is 10,000,000 ticks, would pass it.
    const DateTime local(DateTime::MaxTicks - 5, DateTimeKind::Local);
    EXPECT_EQ(local.PlusClamped(TimeSpan::FromSeconds(1)), DateTime::MaxValue());
    // Stopping at the edge must keep the kind of the original and not take over the one of
    // MaxValue. The comparison above cannot see that, as it looks at ticks only.
    EXPECT_EQ(local.PlusClamped(TimeSpan::FromSeconds(1)).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::MaxValue().PlusClamped(huge), DateTime::MaxValue());
    // The step back is larger than the whole range, so even from the last instant it ends at the
    // first.
    EXPECT_EQ(DateTime::MaxValue().PlusClamped(hugeBack), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().PlusClamped(TimeSpan::FromTicks(-1)), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 2, 28).PlusClamped(TimeSpan::FromDays(1)), DateTime(2024, 2, 29));
}

TEST(DateTimeTest, CivilDatesMapToKnownTicks) {
    struct Case {
        int year, month, day, hour, minute, second;
        std::int64_t ticks;
    };
    // The last row is the start of the final second. It lies 9,999,999 ticks below MaxTicks,
    // because the constructor sets whole seconds and leaves the fraction at zero.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1, 1, 2, 0, 0, 1, TimeSpan::TicksPerDay + TimeSpan::TicksPerSecond},
        {1970, 1, 1, 0, 0, 0, DateTime::UnixEpochTicks},
        {2000, 1, 1, 0, 0, 0, 630'822'816'000'000'000},
        {2024, 2, 29, 13, 45, 30, 638'448'111'300'000'000},
        {9999, 12, 31, 23, 59, 59, DateTime::MaxTicks - (TimeSpan::TicksPerSecond - 1)},
    };
    for (const Case& c : cases) {
        const DateTime instant(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(instant.Ticks(), c.ticks) << c.year << '-' << c.month << '-' << c.day;
        EXPECT_EQ(instant.Year(), c.year);
        EXPECT_EQ(instant.Month(), c.month);
        EXPECT_EQ(instant.Day(), c.day);
        EXPECT_EQ(instant.Hour(), c.hour);
        EXPECT_EQ(instant.Minute(), c.minute);
        EXPECT_EQ(instant.Second(), c.second);
    }
    const DateTime noon(2024, 2, 29, 12, 30, 15, DateTimeKind::Local);
    EXPECT_EQ(noon.Date(), DateTime(2024, 2, 29));
    // Cutting off the time of day keeps the kind.
    EXPECT_EQ(noon.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(noon.TimeOfDay(), TimeSpan(12, 30, 15));
    EXPECT_EQ(noon.ToString(), "2024-02-29 12:30:15");
}

// Walks every day of every year and checks that the calendar fields and the constructor agree
// with counting days: this covers all leap-year rules (4, 100, 400) in both directions.
TEST(DateTimeTest, EveryDayRoundTripsThroughItsCivilDate) {
    // Works out month lengths on its own, so an error in the leap-year rule of DateTime cannot
    // hide by appearing on both sides. For example, 1900 divides by 100 but not by 400 and gets 28
    // days in February, while 2000 gets 29.
    auto daysInMonth = [](int year, int month) {
        static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return month == 2 && leap ? 29 : days[month - 1];
    };
    std::int64_t ticks = 0;
    int failures = 0;
    // The failure count is looked at only between years, so a broken calendar reports at most one
    // further year of days and not millions of lines.
    for (int year = 1; year <= 9999 && failures < 5; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= daysInMonth(year, month); ++day) {
                const DateTime counted(ticks);
                // Tests both directions: from ticks to fields, and from fields back to ticks.
                if (counted.Year() != year || counted.Month() != month || counted.Day() != day ||
                    DateTime(year, month, day).Ticks() != ticks) {
                    ADD_FAILURE() << year << '-' << month << '-' << day << " is "
                                  << counted.ToString();
                    ++failures;
                }
                // Moves on one full day whether or not the day matched, so one wrong date does not
                // make the later ones fail.
                ticks += TimeSpan::TicksPerDay;
            }
        }
    }
    // After 9999-12-31 the counter stands at the following midnight, one tick past the last valid
    // instant. This also fails if the walk above ended early.
    EXPECT_EQ(ticks, DateTime::MaxTicks + 1);
}

TEST(DateTimeTest, InvalidCivilDatesFail) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Fields outside their range are refused and not carried over: hour 24 does not become the
    // next day, and second 60 not the next minute. The year 1900 is no leap year, as it divides by
    // 100 but not by 400.
    const Case cases[] = {
        {0, 12, 31, 0, 0, 0},   {10000, 1, 1, 0, 0, 0}, {2023, 2, 29, 0, 0, 0},
        {1900, 2, 29, 0, 0, 0}, {2023, 13, 1, 0, 0, 0}, {2023, 4, 31, 0, 0, 0},
        {2023, 1, 0, 0, 0, 0},  {2023, 1, 1, 24, 0, 0}, {2023, 1, 1, 0, 60, 0},
        {2023, 1, 1, 0, 0, 60}, {2023, 1, 1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second),
                     std::out_of_range)
            << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':'
            << c.second;
    }
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTimeTest, ComparesTicksOnly) {
    // The same tick count under two kinds compares equal, even though the two may name different
    // moments.
    const DateTime utc(1'000, DateTimeKind::Utc);
    const DateTime local(1'000, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, DateTime(1'001, DateTimeKind::Utc));
}

TEST(DateTimeTest, SystemClockRoundTrip) {
    // The nanoseconds end in 700, exactly seven ticks, so the way back to the clock can be
    // compared without loss.
    const system_clock::time_point point{std::chrono::nanoseconds(1'766'489'382'123'456'700)};
    const DateTime instant = DateTime::FromSystemClock(point);
    EXPECT_EQ(instant.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(instant.ToString(), "2025-12-23 11:29:42");
    EXPECT_EQ(instant.ToSystemClock(), point);
    EXPECT_EQ(instant.ToUnixSeconds(), 1'766'489'382);

    // Finer than a tick is dropped toward the past, also before 1970.
    const system_clock::time_point before{std::chrono::nanoseconds(-150)};
    // 150 nanoseconds are one and a half ticks. Rounding toward the past gives -2, where cutting
    // toward zero would give -1.
    EXPECT_EQ(DateTime::FromSystemClock(before).Ticks(), DateTime::UnixEpochTicks - 2);
    // One tick before 1970 belongs to second -1; plain integer division would give 0.
    EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);

    // Reads the clock before and after UtcNow, so the result is checked against a window and not
    // an exact value. Both ends go through the same rounding to ticks, which keeps the comparison
    // fair.
    const system_clock::time_point earlier = system_clock::now();
    const DateTime now = DateTime::UtcNow();
    const system_clock::time_point later = system_clock::now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_LE(DateTime::FromSystemClock(earlier), now);
    EXPECT_LE(now, DateTime::FromSystemClock(later));
}

TEST(DateTimeTest, InstantsTheSystemClockCannotHoldFail) {
    // A system clock that counts nanoseconds in 64 bits reaches about 292 years to either side of
    // 1970, roughly 1677 to 2262. So 1600 fails although DateTime can hold it, and 2200 still
    // fits.
    EXPECT_THROW(DateTime::MinValue().ToSystemClock(), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().ToSystemClock(), std::out_of_range);
    EXPECT_THROW(DateTime(1600, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToSystemClock(),
                 std::out_of_range);
    EXPECT_NO_THROW(DateTime(2200, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToSystemClock());
}

// Sets the device's time zone for one test and puts the previous one back afterwards.
class DateTimeZoneTest : public ::testing::Test {
protected:
    // Runs after the test body even when an assertion ended it early, so a changed zone does not
    // leak into later tests. A variable that was not set before is removed again, because an empty
    // TZ is not the same as none.
    void TearDown() override {
        if (previousZone) {
            setenv("TZ", previousZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Remembers the old zone on the first call only. A test that switches zones twice would
    // otherwise save its own first zone and restore that one.
    void UseZone(const char* zone) {
        if (!saved) {
            // The text is copied into a string at once, because the setenv call below may
            // invalidate the pointer from getenv.
            const char* current = std::getenv("TZ");
            if (current != nullptr) previousZone = current;
            saved = true;
        }
        setenv("TZ", zone, 1);
        // Makes the C library read the variable again.
        tzset();
    }

private:
    // Kept apart from previousZone, where an empty optional already means that TZ was not set.
    bool saved = false;
    std::optional<std::string> previousZone;
};

TEST_F(DateTimeZoneTest, ConvertsBetweenLocalAndUniversalTime) {
    // The offset in such a zone text is what must be added to local time to get universal time, so
    // a minus sign puts the zone ahead.
    UseZone("XST-3");  // three hours ahead of universal time all year
    const DateTime utc(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString(), "2024-01-01 15:00:00");
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.ToUniversalTime().Ticks(), utc.Ticks());
    // A local instant is turned into universal time before it meets the clock, so both name the
    // same point.
    EXPECT_EQ(local.ToSystemClock(), utc.ToSystemClock());
    EXPECT_EQ(local.ToUnixSeconds(), utc.ToUnixSeconds());
    // Converting to the kind an instant already has must not shift it a second time.
    EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());

    // A saved instant carries no kind: it is read as universal when made local and as local
    // when made universal.
    const DateTime saved(utc.Ticks());
    // The same saved 12:00 moves three hours forward here and three hours back in the next line.
    EXPECT_EQ(saved.ToLocalTime().ToString(), "2024-01-01 15:00:00");
    EXPECT_EQ(saved.ToUniversalTime().ToString(), "2024-01-01 09:00:00");

    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeZoneTest, FollowsDaylightSavingTime) {
    // The rules read as second Sunday of March and first Sunday of November. Local time is five
    // hours behind universal time in winter and four in summer.
    UseZone("EST5EDT,M3.2.0,M11.1.0");  // clocks go forward on 2024-03-10 at 02:00
    struct Case {
        DateTime utc;
        const char* local;
    };
    // The last two rows lie an hour apart around the change: 06:30 minus five hours is 01:30, and
    // 07:30 minus four is 03:30, so no local time between 02:00 and 03:00 appears.
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc), "2024-01-15 07:00:00"},
        {DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc), "2024-07-01 08:00:00"},
        {DateTime(2024, 3, 10, 6, 30, 0, DateTimeKind::Utc), "2024-03-10 01:30:00"},
        {DateTime(2024, 3, 10, 7, 30, 0, DateTimeKind::Utc), "2024-03-10 03:30:00"},
    };
    for (const Case& c : cases) {
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.ToString(), c.local) << c.utc.ToString();
        // The way back is unambiguous, because none of the rows falls into the autumn hour that
        // occurs twice.
        EXPECT_EQ(local.ToUniversalTime().ToString(), c.utc.ToString()) << c.local;
    }
}

TEST_F(DateTimeZoneTest, ConversionsStopAtTheEdgesOfTheRange) {
    UseZone("XST-3");
    // MinValue has no kind and is read as local, so going to universal time would take three hours
    // from tick zero. The result stops at zero and still gets its new kind.
    const DateTime firstUniversal = DateTime::MinValue().ToUniversalTime();
    EXPECT_EQ(firstUniversal.Ticks(), 0);
    EXPECT_EQ(firstUniversal.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
    // With the zone now behind universal time the shifts change direction, so each conversion
    // meets the opposite edge of the range.
    UseZone("XST+3");
    EXPECT_EQ(DateTime::MinValue().ToLocalTime().Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Local).ToUniversalTime().Ticks(),
              DateTime::MaxTicks);
}

}  // namespace
}  // namespace game
