/*
 * Checks the timers that decide when a planet lays eggs. The ordinary timer catches up one egg per
 * whole interval, the schedule timer works through a queue of points, and the tutorial timer
 * simply reads as full. A timer raises SpawnedEgg and asks the field for room; the field takes the
 * egg inside that event, so its answer is up to date before the next egg is considered. Time moves
 * only when a test changes the clock, and eggs appear only in Update.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/ITimeProvider.h"
#include "game/foundation/BoolNotifyProperty.h"
#include "game/world/EggTimerController.h"
#include "game/world/ScheduleEggTimerController.h"
#include "game/world/TutorialEggTimerController.h"

namespace game {
namespace {

class ManualTime final : public ITimeProvider {
public:
    DateTime Time() const override { return now; }
    void Advance(double seconds) { now += TimeSpan::FromSecondsF(seconds); }

    DateTime now{2030, 5, 1, 12, 0, 0};
};

// A field that takes eggs until it holds `capacity` objects, as an era does.
class FakeField final : public ICanSpawnProvider {
public:
    explicit FakeField(int capacity) : capacity(capacity) { Refresh(); }

    const INotifyPropertyReadOnly<bool>& CanSpawnUnit() const override { return canSpawn; }
    void AddEgg() {
        ++count;
        Refresh();
    }
    void RemoveOne() {
        --count;
        Refresh();
    }
    int Count() const { return count; }

private:
    // Runs on every change of the count, so a timer laying several eggs in one Update sees the
    // field fill up between them.
    void Refresh() { canSpawn.SetValue(count < capacity); }

    int capacity;
    int count = 0;
    BoolNotifyProperty canSpawn;
};

// Wires a timer to a field the way the planet does: every SpawnedEgg lays one egg.
struct TimerOnField {
    TimerOnField(IEggTimer& timer, FakeField& field)
        : laying(timer.SpawnedEgg().Subscribe([&field] { field.AddEgg(); })) {
        timer.SetCanSpawnProvider(&field);
    }
    engine::Subscription laying;
};

TEST(EggTimerControllerTest, CatchesUpOneEggPerWholeIntervalWhileTheFieldHasRoom) {
    struct Case {
        double away;
        int room;
        int eggs;
        bool full;
    };
    // After 25 s two whole intervals of 10 have passed, giving 2 eggs, and the 5 s left over are
    // dropped because the last spawn time becomes now. After 30 s three eggs are due but the room
    // for 2 decides. Ten years away still only fill the field.
    const Case cases[] = {
        {9.9, 16, 0, false}, {10, 16, 1, false}, {25, 16, 2, false},
        {30, 2, 2, true},    {3600, 5, 5, true}, {10 * 365 * 86400.0, 16, 16, true},
    };
    for (const Case& c : cases) {
        ManualTime time;
        FakeField field(c.room);
        EggTimerController timer(time);
        TimerOnField wiring(timer, field);
        timer.SetSpawnInterval(10);
        timer.SetLastSpawnTime(time.now);

        time.Advance(c.away);
        timer.Update();

        EXPECT_EQ(field.Count(), c.eggs) << "away " << c.away << " s, room " << c.room;
        EXPECT_EQ(timer.IsFull(), c.full) << "away " << c.away;
        if (c.eggs > 0) {
            EXPECT_EQ(timer.LastSpawnTime(), time.now) << "away " << c.away;
        }
    }
}

TEST(EggTimerControllerTest, AFullFieldHoldsTheClockAndTheNextEggComesOnceAPlaceFrees) {
    ManualTime time;
    FakeField field(1);
    EggTimerController timer(time);
    TimerOnField wiring(timer, field);
    timer.SetSpawnInterval(10);
    timer.SetLastSpawnTime(time.now);

    time.Advance(10);
    timer.Update();
    ASSERT_EQ(field.Count(), 1);
    const DateTime firstEgg = timer.LastSpawnTime();
    EXPECT_FLOAT_EQ(timer.TimeToSpawn(), 10);

    time.Advance(35);
    timer.Update();
    EXPECT_EQ(field.Count(), 1);
    // While the field is full the last spawn time stands still, so the wait is already over when a
    // place frees.
    EXPECT_EQ(timer.LastSpawnTime(), firstEgg);
    EXPECT_FLOAT_EQ(timer.TimeToSpawn(), 0);
    EXPECT_TRUE(timer.IsFull());

    field.RemoveOne();
    // A single frame is enough for the egg, as its interval ran out long ago. Just one comes,
    // because it fills the field again.
    time.Advance(0.016);
    timer.Update();
    EXPECT_EQ(field.Count(), 1);
    EXPECT_EQ(timer.LastSpawnTime(), time.now);
}

TEST(EggTimerControllerTest, CountdownIsClampedToTheInterval) {
    ManualTime time;
    EggTimerController timer(time);
    timer.SetSpawnInterval(8);
    timer.SetLastSpawnTime(time.now);
    EXPECT_FLOAT_EQ(timer.TimeToSpawn(), 8);
    time.Advance(3);
    EXPECT_FLOAT_EQ(timer.TimeToSpawn(), 5);
    // Counting from a time 60 s ahead would give 68 s to wait; the countdown is held to the
    // interval of 8.
    timer.SetLastSpawnTime(time.now + TimeSpan::FromSeconds(60));  // clock moved back
    EXPECT_FLOAT_EQ(timer.TimeToSpawn(), 8);
    EXPECT_FALSE(timer.IsFull()) << "no field to ask: room assumed";
}

TEST(EggTimerControllerTest, NoIntervalOrNoFieldNeverLaysMoreThanAFieldHolds) {
    ManualTime time;
    EggTimerController timer(time);
    int eggs = 0;
    engine::Subscription counting = timer.SpawnedEgg().Subscribe([&eggs] { ++eggs; });
    // The earliest possible time makes the number of missed intervals enormous, so only the cap
    // can end the catching up.
    timer.SetLastSpawnTime(DateTime::MinValue());

    // With no interval there is nothing to divide the elapsed time by, and with no field nothing
    // ever reports full. One Update then lays the fixed maximum.
    timer.SetSpawnInterval(0);
    timer.Update();
    EXPECT_EQ(eggs, EggTimerController::MaxCatchUpEggs);

    timer.SetSpawnInterval(1);
    timer.SetLastSpawnTime(DateTime::MinValue());
    timer.Update();
    // The counter still holds the eggs of the first Update, hence twice the maximum.
    EXPECT_EQ(eggs, 2 * EggTimerController::MaxCatchUpEggs);
}

// The opening schedule of a planet, as the planet queues it.
void QueueOpeningSchedule(ScheduleEggTimerController& timer) {
    // Each factor is a place within the current interval, not a gap from the point before, and a
    // factor of 1 closes that interval. Three such points make three intervals, and the counts add
    // up to 12 eggs.
    const ScheduleSpawnInfo schedule[] = {{0, 2}, {0.5f, 2},  {1, 2},     {0.5f, 2},
                                          {1, 1}, {0.33f, 1}, {0.66f, 1}, {1, 1}};
    for (const ScheduleSpawnInfo& point : schedule)
        timer.ScheduleEggSpawn(point.Factor, point.Count);
}

TEST(ScheduleEggTimerControllerTest, OpeningScheduleLaysTwelveEggsOverThreeIntervals) {
    ManualTime time;
    const DateTime start = time.now;
    FakeField field(16);
    ScheduleEggTimerController timer(time);
    TimerOnField wiring(timer, field);
    int emptied = 0;
    engine::Subscription onEmpty = timer.ScheduleIsEmpty.Subscribe([&emptied] { ++emptied; });
    timer.SetSpawnInterval(10);
    QueueOpeningSchedule(timer);
    // No last spawn time was set here, yet the schedule counts from the clock's present time.
    EXPECT_EQ(timer.LastSpawnTime(), start);

    struct Step {
        double at;
        int eggs;
    };
    // Most points are sampled just before and just after they fall due. With 10 s intervals, 0.33
    // in the third one is 23.3 s, so 23.2 still shows 9 eggs and 23.4 shows 10.
    const Step steps[] = {{0, 2},     {4.9, 2},   {5, 4},   {9.9, 4},  {10, 6},    {14.9, 6},
                          {15, 8},    {19.9, 8},  {20, 9},  {23.2, 9}, {23.4, 10}, {26.5, 10},
                          {26.7, 11}, {29.9, 11}, {30, 12}, {60, 12}};
    for (const Step& step : steps) {
        time.now = start + TimeSpan::FromSecondsF(step.at);
        timer.Update();
        EXPECT_EQ(field.Count(), step.eggs) << "at " << step.at << " s";
        // The event comes once with the last point at 30 s, and the Update at 60 s must not raise
        // it again.
        EXPECT_EQ(emptied, step.at >= 30 ? 1 : 0) << "at " << step.at << " s";
    }
}

TEST(ScheduleEggTimerControllerTest, AJumpLaysEveryPointUpToThePassAndMovesByWholeIntervals) {
    ManualTime time;
    const DateTime start = time.now;
    FakeField field(16);
    ScheduleEggTimerController timer(time);
    TimerOnField wiring(timer, field);
    timer.SetSpawnInterval(10);
    QueueOpeningSchedule(timer);
    timer.Update();
    ASSERT_EQ(field.Count(), 2);

    // Five points are passed at once, laying 2 + 2 + 2 + 1 + 1 = 8 eggs on top of the first 2.
    time.now = start + TimeSpan::FromSeconds(25);
    timer.Update();
    EXPECT_EQ(field.Count(), 10) << "(0.5) (1) (0.5) (1) (0.33) fall within 2.5 intervals";
    // Only the two closed intervals move the time on. Setting it to 25 s would shift the remaining
    // points, and the one at 0.66 would not be due at 27 s.
    EXPECT_EQ(timer.LastSpawnTime(), start + TimeSpan::FromSeconds(20));

    time.now = start + TimeSpan::FromSeconds(27);
    timer.Update();
    EXPECT_EQ(field.Count(), 11);
}

TEST(ScheduleEggTimerControllerTest, EggsWithoutRoomAreDroppedAndTheTimerMayBeReplacedWhenEmpty) {
    ManualTime time;
    FakeField field(3);
    // Held by pointer so that the event handler can destroy the timer while its Update is still
    // running. After raising ScheduleIsEmpty, Update must therefore not touch the timer's members.
    auto timer = std::make_unique<ScheduleEggTimerController>(time);
    TimerOnField wiring(*timer, field);
    // The planet replaces the finished schedule by the ordinary timer inside this event.
    engine::Subscription replace = timer->ScheduleIsEmpty.Subscribe([&timer] { timer.reset(); });
    timer->SetSpawnInterval(10);
    QueueOpeningSchedule(*timer);

    time.Advance(1000);
    timer->Update();

    // Of the 12 eggs due only 3 find room. The others do not wait for a place, and the schedule
    // still counts as empty.
    EXPECT_EQ(field.Count(), 3);
    EXPECT_EQ(timer, nullptr);
}

TEST(ScheduleEggTimerControllerTest, WithoutAFieldNoEggIsLaid) {
    ManualTime time;
    ScheduleEggTimerController timer(time);
    int eggs = 0;
    engine::Subscription counting = timer.SpawnedEgg().Subscribe([&eggs] { ++eggs; });
    timer.SetSpawnInterval(10);
    // Factor 0 is due at once, so only the absent field holds these eggs back. The ordinary timer
    // assumes room in the same situation.
    timer.ScheduleEggSpawn(0, 3);
    timer.Update();
    EXPECT_EQ(eggs, 0);
}

TEST(TutorialEggTimerControllerTest, ReadsAsAFullFieldWithNoCountdown) {
    TutorialEggTimerController timer;
    // Read through the view interface, as a display that knows nothing of the kind of timer would
    // read it.
    const IEggTimerView& view = timer;
    EXPECT_TRUE(view.IsFull());
    EXPECT_EQ(view.TimeToSpawn(), 0);
    EXPECT_EQ(view.SpawnInterval(), 0);
}

}  // namespace
}  // namespace game
