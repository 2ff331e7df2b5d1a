/*
 * Feeds date texts to DateTimeParser::TryParse and checks both the ticks and the kind of the
 * result. Texts without an offset keep their clock fields and an unspecified kind, while texts
 * with one become local time. Anything that is not a complete, valid date gives an empty optional
 * instead of an exception.
 */
#include <gtest/gtest.h>

#include "game/foundation/DateTimeParser.h"

namespace game {
namespace {

TEST(DateTimeParserTest, ReadsIsoAndInvariantTexts) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // A tick is 100 nanoseconds, so seven fraction digits are a tick count as they stand: .1234567
    // adds 1234567 ticks. Digits past the seventh are cut, so the nine-digit row gives the same
    // instant. Slashed dates put the month first, and 12 AM is hour 0.
    const Case cases[] = {
        {"2020-01-01", DateTime(2020, 1, 1)},
        {"2020-01-01T10:20:30", DateTime(2020, 1, 1, 10, 20, 30)},
        {" 2020-01-01 10:20 ", DateTime(2020, 1, 1, 10, 20, 0)},
        {"2020-01-01T10:20:30.1234567", DateTime(2020, 1, 1, 10, 20, 30) + TimeSpan(1234567)},
        {"2020-01-01T10:20:30.123456789", DateTime(2020, 1, 1, 10, 20, 30) + TimeSpan(1234567)},
        {"01/31/2020 10:20:30", DateTime(2020, 1, 31, 10, 20, 30)},
        {"1/2/2020 3:04:05 PM", DateTime(2020, 1, 2, 15, 4, 5)},
        {"1/2/2020 12:00:00 AM", DateTime(2020, 1, 2, 0, 0, 0)},
        {"12/31/9999", DateTime(9999, 12, 31)},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTimeParser::TryParse(c.text);
        // Stops the test here, because the lines below read through the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks())
            << c.text << " read as " << parsed->ToString();
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.text;
    }
}

TEST(DateTimeParserTest, AnOffsetGivesThatInstantInLocalTime) {
    const DateTime universal(2020, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    // All of these name the same instant: 15:30 minus 3:30 is 12:00, and 07:00 plus 5:00 is 12:00.
    for (const char* text :
         {"2020-06-01T12:00:00Z", "2020-06-01T12:00:00+00:00", "2020-06-01T15:30:00+03:30",
          "2020-06-01T07:00:00-0500", "2020-06-01T12:00:00.000000+00:00"}) {
        const auto parsed = DateTimeParser::TryParse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Local) << text;
        // Compared after converting back to universal time, so the result does not depend on the
        // zone of the machine that runs the test.
        EXPECT_EQ(parsed->ToUniversalTime().Ticks(), universal.Ticks()) << text;
    }
}

TEST(DateTimeParserTest, RefusesWhatIsNotADate) {
    // The last text is a valid date on its own, but its offset puts the instant one hour before
    // the start of year 1. The long run of digits shows that a raw tick count is not taken as a
    // date.
    for (const char* text :
         {"", "   ", "hello", "2020-13-01", "2020-02-30", "2020-01-01T25:00:00", "2020-01-01T10",
          "2020-01-01T10:20:30+25:00", "2020-01-01 trailing", "637134336000000000", "0000-01-01",
          "10000-01-01", "0001-01-01T00:00:00+01:00"}) {
        EXPECT_EQ(DateTimeParser::TryParse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace game
