/*
 * Runs time spans through the formatters of TimeSpanTexts and compares the result with the exact
 * text expected. A table row pairs a formatter, held as a std::function, with a span and its text,
 * so a single loop serves them all. Together the rows fix which units appear, whether numbers are
 * padded to two digits, and how larger units fold into smaller ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/economy/TimeSpanTexts.h"

namespace game {
namespace {

TEST(TimeSpanTextsTest, EachScreenFormat) {
    using Format = std::function<std::string(TimeSpan)>;
    struct Case {
        // Only a label for the failure message, because a std::function cannot tell which
        // formatter it holds.
        const char* format;
        Format text;
        TimeSpan span;
        const char* shown;
    };
    const TimeSpan oneToFive = TimeSpan(1, 5, 3);  // 1 h 5 min 3 s
    // Units that have no larger one to go to keep growing: 1 h 5 min in minutes is 60 + 5 = 65,
    // and 26 hours stay 26 instead of becoming a day and two hours. HoursMinutesOrMinutesSeconds
    // still uses the minute form at exactly one hour, giving 60m 0s, while 1 h 5 min 3 s gives 1h
    // 5m and loses its seconds.
    const Case cases[] = {
        {"HoursMinutesSeconds", TimeSpanTexts::HoursMinutesSeconds, oneToFive, "1h 5m 3s"},
        {"HoursMinutesSeconds", TimeSpanTexts::HoursMinutesSeconds, TimeSpan::FromHours(2),
         "2h 0m 0s"},
        {"HoursMinutesSeconds", TimeSpanTexts::HoursMinutesSeconds, TimeSpan(26, 0, 1),
         "26h 0m 1s"},
        {"HoursMinutesSecondsPadded", TimeSpanTexts::HoursMinutesSecondsPadded, oneToFive,
         "01h 05m 03s"},
        {"HoursMinutesSecondsPadded", TimeSpanTexts::HoursMinutesSecondsPadded, TimeSpan(0, 0, 1),
         "00h 00m 01s"},
        {"CompactHoursMinutesSeconds", TimeSpanTexts::CompactHoursMinutesSeconds, oneToFive,
         "1h 5m 3s"},
        {"CompactHoursMinutesSeconds", TimeSpanTexts::CompactHoursMinutesSeconds, TimeSpan(0, 5, 3),
         "5m 3s"},
        {"HoursMinutesOrMinutesSeconds", TimeSpanTexts::HoursMinutesOrMinutesSeconds, oneToFive,
         "1h 5m"},
        {"HoursMinutesOrMinutesSeconds", TimeSpanTexts::HoursMinutesOrMinutesSeconds,
         TimeSpan::FromHours(1), "60m 0s"},
        {"HoursMinutesOrMinutesSeconds", TimeSpanTexts::HoursMinutesOrMinutesSeconds,
         TimeSpan(0, 10, 0), "10m 0s"},
        {"MinutesSeconds", TimeSpanTexts::MinutesSeconds, TimeSpan(0, 19, 59), "19m 59s"},
        {"MinutesSeconds", TimeSpanTexts::MinutesSeconds, oneToFive, "65m 3s"},
        {"MinutesSecondsPadded", TimeSpanTexts::MinutesSecondsPadded, TimeSpan(0, 5, 9), "05m 09s"},
        {"MinutesSecondsPadded", TimeSpanTexts::MinutesSecondsPadded, TimeSpan(2, 0, 0),
         "120m 00s"},
        {"HoursMinutes", TimeSpanTexts::HoursMinutes, oneToFive, "1h 5m"},
        {"Hours", TimeSpanTexts::Hours, TimeSpan::FromHours(4), "4h"},
        {"Hours", TimeSpanTexts::Hours, TimeSpan::FromHours(24), "24h"},
        {"MinusMinutes", TimeSpanTexts::MinusMinutes, TimeSpan::FromMinutes(30), "-30m"},
        // Seconds are cut, never rounded up; a timer past its end shows zero.
        {"MinutesSeconds", TimeSpanTexts::MinutesSeconds, TimeSpan::FromMilliseconds(59'999),
         "0m 59s"},
        {"HoursMinutesSecondsPadded", TimeSpanTexts::HoursMinutesSecondsPadded, TimeSpan(0, 0, -5),
         "00h 00m 00s"},
        {"MinutesSeconds", TimeSpanTexts::MinutesSeconds, -TimeSpan::FromMinutes(3), "0m 0s"},
    };
    // Several rows share a formatter, so the tick count in the message tells which span failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.span), c.shown) << c.format << " of " << c.span.Ticks();
}

}  // namespace
}  // namespace game
