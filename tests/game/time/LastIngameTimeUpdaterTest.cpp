/*
 * Tests how the in-game clock follows the engine's real time: an update adds the real time since a
 * stored mark to the time held in the game states, and moves the mark. Time is set by hand, so
 * each expected value can be worked out exactly. The cases cover loading time, a pause, a reset, a
 * mark ahead of the clock and the end of the calendar.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/states/GameStates.h"
#include "game/states/IGameStatesProviderReadOnly.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/LastIngameTimeUpdater.h"

namespace game {
namespace {

// The engine's clock, set by hand.
class ManualClock {
public:
    void Set(double seconds) { time.SetRealTime(seconds); }
    // SetRealTime takes the absolute time since startup, so a step is added to the current
    // reading.
    void Add(double seconds) { time.SetRealTime(time.RealTimeSinceStartup() + seconds); }
    double Now() const { return time.RealTimeSinceStartup(); }
    engine::Time time;
};

// Game states in memory that count the saves, to show that an update does not cause one.
class HeldGameStates final : public IGameStatesProviderReadOnly {
public:
    GameStates& States() const override { return states; }
    void Save() override { ++saves; }
    mutable GameStates states;
    int saves = 0;
};

TEST(LastIngameTimeUpdaterTest, TheClockRunsOnFromTheSavedValueByRealTime) {
    HeldGameStates gameStates;
    const DateTime saved(2020, 1, 1, 12, 0, 0);
    gameStates.states.SetLastIngameTime(saved);
    ManualClock clock;
    LastIngameTimeProvider time(gameStates);
    LastIngameTimeUpdater updater(time, clock.time);

    clock.Set(2.5);  // loading took this long since the application started
    updater.UpdateProcess();
    // The mark starts at zero, so a first update at 2.5 s adds 2500 ms.
    EXPECT_EQ(time.Time(), saved + TimeSpan::FromMilliseconds(2500))
        << "the first step counts the loading time";
    for (int frame = 0; frame < 60; ++frame) {
        clock.Add(1.0 / 60.0);
        updater.UpdateProcess();
    }
    // Sixty steps of 1/60 s add one second: 2500 + 1000 = 3500. The division drops ticks below a
    // millisecond, which the fractional steps may leave over.
    EXPECT_EQ((time.Time() - saved).Ticks() / TimeSpan::TicksPerMillisecond, 3500);
    EXPECT_EQ(gameStates.states.LastIngameTime(), time.Time()) << "the clock is the saved value";
    EXPECT_EQ(gameStates.saves, 0)
        << "the updater does not save; the next save takes the clock along";
}

TEST(LastIngameTimeUpdaterTest, APauseIsCountedOnceWhenTheMarkIsMovedOnResume) {
    HeldGameStates gameStates;
    gameStates.states.SetLastIngameTime(DateTime(2020, 1, 1));
    ManualClock clock;
    LastIngameTimeProvider time(gameStates);
    LastIngameTimeUpdater updater(time, clock.time);
    clock.Set(10);
    updater.UpdateProcess();
    const DateTime beforePause = time.Time();

    clock.Set(70);  // a minute in the background; the main component adds it itself
    time.SetTime(time.Time() + TimeSpan::FromSeconds(60));
    // The minute was added by hand, so the mark moves to 70 and the update at 71 adds one second,
    // 61 in all. With the mark still at 10 the update would add the minute a second time.
    updater.SetLastRealtimeSinceStartup(clock.Now());
    clock.Set(71);
    updater.UpdateProcess();
    EXPECT_EQ(time.Time(), beforePause + TimeSpan::FromSeconds(61));

    clock.Set(80);
    // Reset moves the mark to 80 and drops the nine seconds since 71. The update at 80.5 then adds
    // half a second: 61 + 0.5 = 61.5.
    updater.Reset();
    clock.Set(80.5);
    updater.UpdateProcess();
    EXPECT_EQ(time.Time(), beforePause + TimeSpan::FromMilliseconds(61500));

    updater.SetLastRealtimeSinceStartup(100);  // a mark ahead of the clock
    // The difference is 80.5 - 100 = -19.5 s, and the time must stay as it is.
    updater.UpdateProcess();
    EXPECT_EQ(time.Time(), beforePause + TimeSpan::FromMilliseconds(61500)) << "never moves back";
}

TEST(LastIngameTimeUpdaterTest, AClockAtTheEndOfTheCalendarStopsThereInsteadOfFailing) {
    HeldGameStates gameStates;
    // One tick below the maximum, so adding three seconds would run past the range of DateTime.
    gameStates.states.SetLastIngameTime(DateTime(DateTime::MaxTicks - 1));
    ManualClock clock;
    LastIngameTimeProvider time(gameStates);
    LastIngameTimeUpdater updater(time, clock.time);
    clock.Set(3);
    EXPECT_NO_THROW(updater.UpdateProcess());
    EXPECT_EQ(time.Time(), DateTime::MaxValue());
    // This step starts from the maximum itself, where there is no room for even one tick.
    clock.Add(1.0 / 60.0);
    EXPECT_NO_THROW(updater.UpdateProcess());
    EXPECT_EQ(time.Time(), DateTime::MaxValue());
}

}  // namespace
}  // namespace game
