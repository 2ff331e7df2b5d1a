/*
 * Tests a mover that carries an object to a point, an AI that raises walk and action events on
 * timers, a background scale derived from the screen aspect, and an ordering by height. Small
 * local doubles record what the tested classes write to them. The mover advances with scene frames
 * stepped by a clock, while the AI is handed its time steps directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/foundation/Random.h"
#include "game/level/BackgroundAdaptationScaler.h"
#include "game/level/IOrderingComponent.h"
#include "game/level/IPositionable.h"
#include "game/level/Mover.h"
#include "game/level/OrderingSystem.h"
#include "game/level/UnitAI.h"
#include "support/SceneClock.h"

namespace {

// Counts how often the position is set, so a test can tell a very short move from no move.
class Walker final : public engine::Component, public game::IPositionable {
public:
    engine::Vector2 Position() const override { return position; }
    void SetPosition(engine::Vector2 newPosition) override {
        position = newPosition;
        ++steps;
    }
    engine::Vector2 position;
    int steps = 0;
};

TEST(MoverTest, StepsAtItsSpeedSnapsWithinReachAndCallsBackOnce) {
    testing_support::SceneClock clock(0.1f);
    Walker& walker = clock.GetScene().CreateNode("Walker").AddComponent<Walker>();
    game::Mover mover(walker, walker);
    // GoToPoint takes its first step at once and needs a frame duration for it, so one frame has
    // to pass beforehand.
    clock.Step(1);  // a frame has been timed
    int arrivals = 0;
    // Speed 2 with frames of 0.1 s gives steps of 0.2: the immediate one reaches 0.2 and three
    // more reach 0.8. The three frames after that are more than the rest needs, which also shows
    // that the callback is not repeated.
    mover.GoToPoint({1, 0}, 2.0f, [&] { ++arrivals; });
    EXPECT_NEAR(walker.position.x, 0.2f, 1e-5f) << "the first step is taken at once";
    clock.Step(3);
    EXPECT_NEAR(walker.position.x, 0.8f, 1e-5f);
    EXPECT_EQ(arrivals, 0);
    clock.Step(3);
    // Exact equality is meant: arrival puts the object on the target itself instead of leaving a
    // sum of rounded steps.
    EXPECT_EQ(walker.position.x, 1.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(mover.IsMoving());

    walker.steps = 0;
    mover.GoToPoint({1.01f, 0}, 2.0f, [&] { ++arrivals; });
    EXPECT_EQ(walker.steps, 1) << "a target closer than the snap distance still takes one step";
    clock.Step(1);
    EXPECT_EQ(arrivals, 2);

    mover.GoToPoint({5, 0}, 1.0f, [&] { ++arrivals; });
    mover.Stop();
    clock.Step(100);
    EXPECT_EQ(arrivals, 2) << "a stopped move never calls back";
}

TEST(UnitAITest, AWalkIsAskedOnceUntilANewDelayIsDrawnAndActionsKeepCycling) {
    game::Random random(7);
    game::UnitAI ai({1.0f, 2.0f}, {0.5f, 0.5f}, random);
    std::vector<game::RelativeScreenPosition> walks;
    int actions = 0;
    engine::Subscription walk =
        ai.MoveToPoint.Subscribe([&](game::RelativeScreenPosition p) { walks.push_back(p); });
    engine::Subscription act = ai.Action.Subscribe([&] { ++actions; });
    EXPECT_GE(ai.CurrentMoveDelay(), 1.0f);
    EXPECT_LE(ai.CurrentMoveDelay(), 2.0f);
    // Steps of 0.125 s are exact in binary, so 80 of them make exactly 10 s and the action count
    // suffers no rounding drift.
    for (int i = 0; i < 80; ++i) ai.UpdateProcess(0.125f);  // 10 s
    ASSERT_EQ(walks.size(), 1u) << "the walk timer waits after it fired";
    EXPECT_GE(walks[0].x, 0.f);
    EXPECT_LT(walks[0].x, 1.f);
    EXPECT_GE(walks[0].y, 0.f);
    EXPECT_LT(walks[0].y, 1.f);
    EXPECT_EQ(actions, 20) << "an idle action every 0.5 s";
    ai.StartMoveTimer();  // the walk ended
    // 20 steps make 2.5 s, longer than the largest delay of 2 s, so whatever delay was drawn has
    // run out.
    for (int i = 0; i < 20; ++i) ai.MoveProcess(0.125f);
    EXPECT_EQ(walks.size(), 2u);
}

TEST(BackgroundAdaptationScalerTest, WiderScreensEnlargeTheBackground) {
    struct Case {
        float aspect;
        float scale;
    };
    // The expected scale is the aspect divided by 0.5625 but not below 1: 0.75 / 0.5625 = 1.3333,
    // while the narrow 9 / 19.5 = 0.46 stays at 1.
    const Case cases[] = {
        {0.75f, 1.3333333f}, {0.5625f, 1.0f}, {9.0f / 19.5f, 1.0f}, {1.0f, 1.7777778f}};
    for (const Case& c : cases)
        EXPECT_NEAR(game::BackgroundAdaptationScaler::ScaleFor(c.aspect), c.scale, 1e-5f)
            << c.aspect;
}

class Sorted final : public game::IOrderingComponent {
public:
    explicit Sorted(float y) : y(y) {}
    engine::Vector2 Position() const override { return {0, y}; }
    void SetOrderIndex(int newIndex) override { index = newIndex; }
    float y;
    // -1 marks an object that was not given an index.
    int index = -1;
};

TEST(OrderingSystemTest, HigherObjectsGetLowerIndicesAndUnregisteredOnesAreLeftAlone) {
    Sorted high(2), middle(0), low(-3), gone(-5);
    game::OrderingSystem ordering;
    for (Sorted* s : {&middle, &low, &high, &gone}) ordering.RegisterComponent(*s);
    ordering.RegisterComponent(high);  // twice is once
    ordering.UnregisterComponent(gone);
    ordering.UpdateOrdering();
    EXPECT_EQ(high.index, 0);
    EXPECT_EQ(middle.index, 1);
    EXPECT_EQ(low.index, 2);
    EXPECT_EQ(gone.index, -1);
    // Heights are read again at the next update: they are now 0, -3 and -10, so middle, low and
    // high get 0, 1 and 2.
    high.y = -10;
    ordering.UpdateOrdering();
    EXPECT_EQ(high.index, 2);
    EXPECT_EQ(middle.index, 0);
}

}  // namespace
