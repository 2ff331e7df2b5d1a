/*
 * Checks that FormatIso8601 and ParseIso8601 undo each other for an instant with a UTC offset, and
 * that near misses of the form are refused.
 */
#include <gtest/gtest.h>

#include "platform/clock/Iso8601.h"

namespace {

using namespace std::chrono;

TEST(Iso8601Test, WritesTheLocalTimeWithItsOffsetAndReadsTheSameInstantBack) {
    const sys_seconds instant = sys_days(year(2026) / 3 / 1) + hours(1) + minutes(2) + seconds(3);
    struct Case {
        minutes offset;
        const char* text;
    };
    // The text shows local time: 01:02:03 UTC plus 5:30 is 06:32:03, and minus 8 hours lands on
    // the evening before, 28 February, as 2026 is no leap year.
    const Case cases[] = {
        {minutes(0), "2026-03-01T01:02:03+00:00"},
        {hours(5) + minutes(30), "2026-03-01T06:32:03+05:30"},
        {-hours(8), "2026-02-28T17:02:03-08:00"},
    };
    for (const Case& c : cases) {
        const platform::ZonedTime time{instant, c.offset};
        EXPECT_EQ(platform::FormatIso8601(time), c.text);
        EXPECT_EQ(platform::ParseIso8601(c.text), time);
    }
    EXPECT_EQ(platform::ParseIso8601("2026-03-01T01:02:03Z")->utc, instant);
}

TEST(Iso8601Test, RefusesOtherForms) {
    // Among these are a day that does not exist, hour 24, a one-digit offset hour and a trailing
    // character.
    for (const char* text :
         {"", "24.12.2026 22:00:00", "12/24/2026 10:00:00 PM", "2026-02-30T10:00:00+00:00",
          "2026-12-24T24:00:00+00:00", "2026-12-24T10:00:00+3:00", "2026-12-24T10:00:00+03:00x"})
        EXPECT_FALSE(platform::ParseIso8601(text).has_value()) << text;
}

}  // namespace
