/*
 * Checks the text MoreGoldWindow shows for a duration on both sides of one hour.
 */
#include <gtest/gtest.h>

#include "game/store/MoreGoldWindow.h"

namespace {

using game::TimeSpan;

TEST(MoreGoldWindowTest, ADurationShowsHoursAndMinutesFromAnHourElseMinutesAndSeconds) {
    struct Case {
        TimeSpan duration;
        const char* shown;
    };
    // 59 * 60 + 30 seconds stays below an hour, so seconds appear; 25 hours leaves 25 - 24 = 1.
    const Case cases[] = {
        {TimeSpan::FromHours(1), "1h 0m"},
        {TimeSpan::FromSeconds(59 * 60 + 30), "59m 30s"},
        {TimeSpan::FromHours(25), "1h 0m"},  // the days are not shown
        {TimeSpan::FromMinutes(10), "10m 0s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::MoreGoldWindow::DurationText(c.duration), c.shown) << c.shown;
}

}  // namespace
