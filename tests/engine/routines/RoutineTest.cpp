/*
 * Runs coroutines on a component and steps a scene clock to see when each wait ends, in what order
 * nested routines go on, and what stops them. The routines write into a shared list of steps,
 * which the tests compare after each clock step. A routine runs at once up to its first wait, and
 * from there it moves on only when the clock steps. Where cleanup matters, a guard among the
 * routine's locals counts how often they were destroyed.
 */
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ScopedLogCapture.h"
#include "engine/routines/NextFrame.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/routines/WaitSecondsRealtime.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/SceneClock.h"

namespace {

using engine::Routine;

// Makes RegisterRoutine public, so that the tests can call it from outside the component.
class Host : public engine::Component {
public:
    using engine::Component::RegisterRoutine;
};

// Counts its own destruction, to see that a stopped routine's locals are destroyed.
struct Guard {
    // A reference to the test's counter, which must outlive every routine holding a guard.
    int& destroyed;
    ~Guard() { ++destroyed; }
};

class RoutineTest : public ::testing::Test {
protected:
    std::vector<std::string> steps;  // outlives the routines that write into it
    testing_support::SceneClock clock;
    engine::Scene& scene = clock.GetScene();
    engine::Node& node = scene.CreateNode("Host");
    Host& host = node.AddComponent<Host>();
};

// A wait takes at least one frame, even at 0 or 0.001 seconds. Longer ones end once enough frames
// of 1/60 s have passed: 0.25 s takes 15.
TEST_F(RoutineTest, WaitSecondsEndsAtTheFirstFrameStepPastItsLength) {
    struct Case {
        float seconds;
        int frames;  // at 60 frames per second
    };
    const Case cases[] = {{0.0f, 1}, {0.1f, 6}, {0.25f, 15}, {1.0f, 60}, {0.001f, 1}};
    for (const Case& c : cases) {
        // Stays -1 until the routine resumes, which is what the loop below waits for.
        int resumedAfter = -1;
        int frames = 0;
        // The lambda captures nothing and takes all it needs as parameters. These are kept in the
        // coroutine's frame, while captures would be gone with the temporary lambda at the end of
        // this statement. The same holds for the other routines written in place.
        host.StartRoutine([](float seconds, int& resumed, int& counter) -> Routine {
            co_await engine::WaitSeconds{seconds};
            resumed = counter;
        }(c.seconds, resumedAfter, frames));
        // The limit of 200 keeps a wait that never ends from hanging the test; the longest case
        // needs 60.
        while (resumedAfter < 0 && frames < 200) {
            // Counted before the step, so the routine, resumed inside it, reads the number of the
            // current frame.
            ++frames;
            clock.Step();
        }
        EXPECT_EQ(resumedAfter, c.frames) << c.seconds << " s";
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesEachKindOfWait) {
    bool ready = false;
    int conditionTests = 0;
    host.StartRoutine([](std::vector<std::string>& log, bool& flag, int& tests) -> Routine {
        log.push_back("start");
        co_await engine::NextFrame{};
        log.push_back("next frame");
        // Captures by reference the routine's own parameters, which stay in its frame while it is
        // suspended.
        co_await engine::WaitUntil{[&] {
            ++tests;
            return flag;
        }};
        log.push_back("condition");
    }(steps, ready, conditionTests));
    // Already there without a step, as StartRoutine runs the routine up to its first wait.
    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    clock.Step();
    EXPECT_EQ(steps.back(), "next frame");
    EXPECT_EQ(conditionTests, 0) << "tested from the next frame on";
    clock.Step(3);
    EXPECT_EQ(conditionTests, 3) << "once per frame";
    // The condition is tested again in the next step and the routine goes on in that same step.
    ready = true;
    clock.Step();
    EXPECT_EQ(steps.back(), "condition");
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AWaitBegunDuringAFrameEndsInALaterOne) {
    // Started from a component's Update, before the frame's routine step.
    class Starter : public engine::Component {
    public:
        explicit Starter(std::vector<std::string>& log) : log(log) {}

    protected:
        void Update() override {
            // Update runs every frame, but the routine must start only once.
            if (done) return;
            done = true;
            StartRoutine([](std::vector<std::string>& steps) -> Routine {
                co_await engine::NextFrame{};
                steps.push_back("next frame");
                co_await engine::WaitSeconds{0};
                steps.push_back("zero seconds");
            }(log));
        }

    private:
        std::vector<std::string>& log;
        bool done = false;
    };
    // Frame 1 starts the routine and leaves it waiting, although the routine step still follows.
    // Frame 2 ends the first wait and begins one of zero seconds, which frame 3 ends.
    node.AddComponent<Starter>(steps);
    clock.Step();
    EXPECT_TRUE(steps.empty()) << "not in the frame that started it";
    clock.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"next frame"}));
    clock.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"next frame", "zero seconds"}));
}

TEST_F(RoutineTest, AwaitsANestedRoutineToItsEnd) {
    auto inner = [](std::vector<std::string>& log) -> Routine {
        log.push_back("inner begins");
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        log.push_back("inner ends");
    };
    host.StartRoutine([](std::vector<std::string>& log, auto makeInner) -> Routine {
        // Awaiting starts the inner routine at once, so "inner begins" is logged before any step.
        co_await makeInner(log);
        log.push_back("outer goes on");
    }(steps, inner));
    clock.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"inner begins"}));
    // The second step ends the second NextFrame. The outer routine goes on in that same step, with
    // no extra frame for returning to it.
    clock.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"inner begins", "inner ends", "outer goes on"}));
}

// Nested routines hand control back without symmetric transfer: one that ends at once lets its
// parent go on in the same call (so a long run of them does not deepen the stack), one that ends
// at a later step resumes the chain of parents above it, and a nested error reaches its parent.
TEST_F(RoutineTest, NestedRoutinesEndingAtOnceOrLaterResumeTheirParents) {
    auto immediate = [](int& count) -> Routine {
        ++count;
        co_return;
    };
    auto later = [](std::vector<std::string>& log, std::string name) -> Routine {
        co_await engine::NextFrame{};
        log.push_back(name + " ends");
    };
    auto middle = [](std::vector<std::string>& log, auto makeLater) -> Routine {
        co_await makeLater(log, "innermost");
        log.push_back("middle goes on");
        co_await makeLater(log, "second");
    };
    auto failing = []() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("nested failure");
    };
    int count = 0;
    host.StartRoutine([](std::vector<std::string>& log, int& count, auto makeImmediate,
                         auto makeMiddle, auto makeLater, auto makeFailing) -> Routine {
        // Each of these ends without waiting. If every return nested one call deeper, this many
        // would exhaust the stack.
        for (int i = 0; i < 200000; ++i) co_await makeImmediate(count);
        log.push_back("immediate ones done");
        co_await makeMiddle(log, makeLater);
        try {
            // The error is thrown out of the co_await, a frame after the routine was started, so
            // an ordinary try block catches it.
            co_await makeFailing();
        } catch (const std::runtime_error& error) {
            log.push_back(error.what());
        }
        log.push_back("outer ends");
    }(steps, count, immediate, middle, later, failing));
    EXPECT_EQ(count, 200000);
    EXPECT_EQ(steps, (std::vector<std::string>{"immediate ones done"}));
    // One step ends the innermost routine and resumes its parent, which logs and then begins
    // waiting on "second".
    clock.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"immediate ones done", "innermost ends",
                                               "middle goes on"}));
    // The first of these steps ends "second", then the middle routine, and starts the failing one;
    // the other delivers its error to the outer routine, which then ends.
    clock.Step();
    clock.Step();
    EXPECT_EQ(steps,
              (std::vector<std::string>{"immediate ones done", "innermost ends", "middle goes on",
                                        "second ends", "nested failure", "outer ends"}));
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingByHandleByNameOrAllEndsOnlyThoseAndDestroysTheirLocals) {
    int destroyed = 0;
    auto waiting = [](int& counter, std::vector<std::string>& log, std::string tag) -> Routine {
        // Lives in the suspended coroutine's frame, so it counts only when that frame is
        // destroyed.
        Guard guard{counter};
        co_await engine::WaitSeconds{10};
        log.push_back(tag + " ran on");
    };
    // The factory is called for each start by name, so "Pulse" started twice gives two separate
    // routines. The explicit function type states which form is registered, the one without a
    // value.
    host.RegisterRoutine(
        "Pulse", std::function<Routine()>([&] { return waiting(destroyed, steps, "pulse"); }));
    const engine::RoutineHandle first = host.StartRoutine(waiting(destroyed, steps, "first"));
    const engine::RoutineHandle second = host.StartRoutine(waiting(destroyed, steps, "second"));
    host.StartRoutine("Pulse");
    host.StartRoutine("Pulse");
    ASSERT_TRUE(first.IsRunning());

    host.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(destroyed, 1);

    // Stops both "Pulse" routines, raising the count from 1 to 3, but leaves "second", which was
    // started without a name.
    host.StopRoutine(std::string_view("Pulse"));
    EXPECT_EQ(destroyed, 3) << "every routine started under the name";
    EXPECT_TRUE(second.IsRunning());

    host.StopAllRoutines();
    EXPECT_EQ(destroyed, 4);
    // At 60 frames per second 700 steps are over 11 seconds, longer than the 10-second wait, so a
    // routine still alive would have logged by now.
    clock.Step(700);
    EXPECT_TRUE(steps.empty()) << "nothing after a stopped wait runs";
}

TEST_F(RoutineTest, ARoutineStartedByNameTakesItsValue) {
    host.RegisterRoutine(
        "Say", std::function<Routine(const std::any&)>([&](const std::any& value) -> Routine {
            // The outer lambda is no coroutine. It takes the text out of the value at once and
            // hands it on as a copy, so the routine does not depend on the caller's value when it
            // resumes a frame later.
            return [](std::vector<std::string>& log, std::string text) -> Routine {
                co_await engine::NextFrame{};
                log.push_back(text);
            }(steps, std::any_cast<std::string>(value));
        }));
    // any_cast matches the exact type, so the value has to be a std::string and not a bare
    // literal.
    host.StartRoutine("Say", std::string("hello"));
    clock.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"hello"}));
    EXPECT_THROW(host.StartRoutine("Missing"), std::logic_error);
}

TEST_F(RoutineTest, ARoutineEndsWithItsHostDestroyedOrDeactivated) {
    int destroyed = 0;
    auto forever = [](int& counter, std::vector<std::string>& log) -> Routine {
        Guard guard{counter};
        while (true) {
            co_await engine::NextFrame{};
            log.push_back("tick");
        }
    };
    const engine::RoutineHandle running = host.StartRoutine(forever(destroyed, steps));
    clock.Step(2);
    EXPECT_EQ(steps.size(), 2u);
    // Only marks the node; the routine is still running until the next step completes the
    // destruction.
    node.Destroy();
    EXPECT_TRUE(running.IsRunning()) << "until the end of the frame";
    clock.Step();
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(destroyed, 1);

    // The first node and its host are gone by now, so the second half needs new ones.
    engine::Node& other = scene.CreateNode("Other");
    Host& otherHost = other.AddComponent<Host>();
    const engine::RoutineHandle second = otherHost.StartRoutine(forever(destroyed, steps));
    otherHost.SetEnabled(false);
    EXPECT_TRUE(second.IsRunning()) << "disabling only the component keeps its routines";
    // Deactivating the node, unlike destroying it, ends the routine at once, with no step needed.
    other.SetActive(false);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, ARoutineOnAnInactiveNodeDoesNotStart) {
    // Created before the routine is started, so that it catches the message.
    engine::ScopedLogCapture capture;
    node.SetActive(false);
    const engine::RoutineHandle handle =
        host.StartRoutine([]() -> Routine { co_await engine::NextFrame{}; }());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(
        capture.Lines(),
        (std::vector<std::string>{"error: Routine could not start: node 'Host' is inactive"}));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndItsHost) {
    int destroyed = 0;
    host.StartRoutine([](Host& self, int& counter, std::vector<std::string>& log) -> Routine {
        Guard guard{counter};
        co_await engine::NextFrame{};
        // A coroutine cannot be destroyed while it is executing, so the stop takes effect when it
        // suspends next: the line after this still runs, the one after the next wait does not, and
        // the guard counts one destruction.
        self.StopAllRoutines();
        log.push_back("runs to its next wait");
        co_await engine::NextFrame{};
        log.push_back("never");
    }(host, destroyed, steps));
    clock.Step(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"runs to its next wait"}));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, AnErrorInARoutineEndsItAndReachesTheFrameStep) {
    host.StartRoutine([]() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("broken step");
    }());
    // The error passes through the clock's step to its caller instead of being swallowed.
    EXPECT_THROW(clock.Step(), std::runtime_error);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
    // The failed routine is gone and not resumed again, so the following frame runs normally.
    EXPECT_NO_THROW(clock.Step());
}

TEST_F(RoutineTest, ScaledWaitsHoldAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    clock.GetTime().SetTimeScale(0);
    host.StartRoutine([](std::vector<std::string>& log) -> Routine {
        co_await engine::WaitSeconds{0.5f};
        log.push_back("scaled");
    }(steps));
    host.StartRoutine([](std::vector<std::string>& log) -> Routine {
        co_await engine::WaitSecondsRealtime{0.5f};
        log.push_back("real");
    }(steps));
    // One second of unscaled time, enough for the real half second, while scaled time stands
    // still.
    clock.Step(60);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    clock.GetTime().SetTimeScale(1);
    // Half a second is 30 frames; the extra one leaves room for rounding. The time spent at scale
    // zero did not count towards the wait.
    clock.Step(31);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "scaled"}));
}

}  // namespace
