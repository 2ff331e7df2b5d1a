/*
 * Checks how a booster's end time and published time left move with the clock. Each test writes an
 * end time into a BoosterState, builds a BoosterController over that state and a hand-moved clock,
 * then acts through the controller. Appending is judged by the end time in the state, while the
 * time left is published by UpdateProcess, so that test steps the controller after each clock
 * move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/BoosterController.h"
#include "game/economy/EconomyTestDoubles.h"

namespace game {
namespace {

using testing::ManualTimeProvider;

TEST(BoosterControllerTest, AppendingExtendsARunningBoosterAndRestartsAnExpiredOne) {
    struct Case {
        int minutesLeft;
        int appended;
        int endsInMinutes;
    };
    // Time is added to the later of now and the saved end: 5 left plus 10 gives 15, but an end 30
    // minutes ago plus 10 gives 10, not -20.
    const Case cases[] = {{-30, 10, 10}, {0, 10, 10}, {5, 10, 15}, {60, 1, 61}};
    for (const Case& c : cases) {
        ManualTimeProvider time;
        BoosterState state;
        state.EndTime().SetValue(time.now + TimeSpan::FromMinutes(c.minutesLeft));
        BoosterController booster(BoosterTypes::CreaturesSale_25, state, time);

        booster.AppendTime(TimeSpan::FromMinutes(c.appended));

        EXPECT_EQ(state.EndTime().Value(), time.now + TimeSpan::FromMinutes(c.endsInMinutes))
            << c.minutesLeft << " left, " << c.appended << " appended";
    }
}

TEST(BoosterControllerTest, TimeLeftFollowsTheInGameClockOnceStepped) {
    ManualTimeProvider time;
    BoosterState state;
    state.EndTime().SetValue(time.now + TimeSpan::FromSeconds(90));
    BoosterController booster(BoosterTypes::IncreaseSoftCurrencyIncome_x4, state, time);
    std::vector<TimeSpan> seen;
    engine::Subscription watching = booster.TimeLeft().SubscribeOnValueChanged(
        [&seen](const TimeSpan& left) { seen.push_back(left); });

    EXPECT_EQ(booster.Type(), BoosterTypes::IncreaseSoftCurrencyIncome_x4);
    EXPECT_FALSE(booster.TimeLeftMoreThenZero()) << "not stepped yet";
    EXPECT_EQ(booster.WholeSecondsLeft(), 90) << "read from the saved end time";

    booster.UpdateProcess();
    EXPECT_TRUE(booster.TimeLeftMoreThenZero());
    booster.UpdateProcess();  // no change, no event
    // 90 s less 89.5 s is published as 500 ms.
    time.Advance(TimeSpan::FromMilliseconds(89'500));
    booster.UpdateProcess();
    EXPECT_EQ(booster.WholeSecondsLeft(), 0) << "half a second is no whole second";
    // Now 9.5 s past the end: the time left stops at zero instead of going negative.
    time.Advance(TimeSpan::FromSeconds(10));
    booster.UpdateProcess();
    EXPECT_FALSE(booster.TimeLeftMoreThenZero());
    EXPECT_EQ(booster.WholeSecondsLeft(), 0);

    const std::vector<TimeSpan> expected = {TimeSpan::FromSeconds(90),
                                            TimeSpan::FromMilliseconds(500), TimeSpan::Zero()};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace game
