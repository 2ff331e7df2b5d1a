/*
 * Tests the parser of the time service's text reply on plain strings, without any network. It must
 * take the UTC line, return it as local time, and give no value for text it cannot read.
 */
#include <gtest/gtest.h>

#include "game/time/WorldTimeApiReply.h"

namespace game {
namespace {

TEST(WorldTimeApiReplyTest, ReadsTheUtcDateTimeLineAsLocalTime) {
    // The datetime line comes first and its name ends the same way as utc_datetime; taking its
    // 03:00 as UTC would be three hours off.
    const char* reply =
        "abbreviation: MSK\n"
        "datetime: 2020-01-01T03:00:00.123456+03:00\n"
        "utc_datetime: 2020-01-01T00:00:00.123456+00:00\n"
        "utc_offset: +03:00\n";
    const auto time = WorldTimeApiReply::ReadUtcDateTime(reply);
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(time->Kind(), DateTimeKind::Local);
    // A tick is 100 ns, so 0.123456 s are 1234560 ticks.
    EXPECT_EQ(time->ToUniversalTime().Ticks(),
              (DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc) + TimeSpan(1234560)).Ticks());
    EXPECT_TRUE(WorldTimeApiReply::ReadUtcDateTime("utc_datetime: 2020-01-01T00:00:00+00:00\r\n")
                    .has_value())
        << "a line that ends with CR LF";
}

TEST(WorldTimeApiReplyTest, ATextWithoutAReadableTimeGivesNone) {
    // The last text has the right form but a month 13, which must also give no value instead of an
    // exception.
    for (const char* reply :
         {"", "utc_datetime", "utc_datetime:", "utc_datetime: soon\n", "datetime: 2020-01-01\n",
          "<html>Service unavailable</html>", "utc_datetime: 2020-13-01T00:00:00+00:00"}) {
        EXPECT_EQ(WorldTimeApiReply::ReadUtcDateTime(reply), std::nullopt) << reply;
    }
}

}  // namespace
}  // namespace game
