#include <gtest/gtest.h>

#include "game/economy/TimeSpanTexts.h"

namespace game {
namespace {

TEST(TimeSpanTextsTest, ADurationShowsItsTwoLargestUnitsTheSecondAsTwoDigits) {
    struct Case {
        TimeSpan span;
        const char* shown;
    };
    const Case cases[] = {
        {TimeSpan(0, 0, 45), "45s"},
        {TimeSpan(0, 1, 5), "1m 05s"},
        {TimeSpan(0, 30, 0), "30m"},
        {TimeSpan(2, 5, 0), "2h 05m"},
        {TimeSpan(2, 5, 59), "2h 05m"},  // the third unit is left out, not rounded
        {TimeSpan(2, 0, 30), "2h"},      // a zero second unit is left out
        {TimeSpan(26, 0, 1), "26h"},     // hours count the whole span
        {TimeSpan(0, 59, 59), "59m 59s"},
        {TimeSpan::FromHours(1), "1h"},
        {TimeSpan::FromMilliseconds(59'999), "59s"},  // seconds are cut, never rounded up
        {TimeSpan::FromMilliseconds(999), "0s"},
        {TimeSpan::Zero(), "0s"},
        {TimeSpan(0, 0, -5), "0s"},  // a timer past its end
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeSpanTexts::Duration(c.span), c.shown) << c.span.Ticks() << " ticks";
}

TEST(TimeSpanTextsTest, AShorteningAndARangeUseTheSameForm) {
    EXPECT_EQ(TimeSpanTexts::Shortening(TimeSpan::FromMinutes(30)), "-30m");
    EXPECT_EQ(TimeSpanTexts::Shortening(TimeSpan(1, 30, 0)), "-1h 30m");
    EXPECT_EQ(TimeSpanTexts::Range(TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(10)), "10m");
    EXPECT_EQ(TimeSpanTexts::Range(TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(30)),
              "10m–30m");
    // Ends that read the same are one length.
    EXPECT_EQ(TimeSpanTexts::Range(TimeSpan(2, 0, 1), TimeSpan(2, 0, 30)), "2h");
}

}  // namespace
}  // namespace game
