/*
 * Drives the back key through a headless app and checks how the input controller's cancel stack
 * answers. Pushing a callback returns a handle that owns the entry; a key press runs the callback
 * on top, and the entry leaves the stack when its handle is reset or destroyed, not because the
 * key was pressed. The fixture's windows therefore reset their own handle inside the callback,
 * which uncovers the entry below for the next press.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/level/InputController.h"
#include "support/HeadlessApp.h"

namespace {

class InputControllerTest : public ::testing::Test {
protected:
    void PressBack() {
        // Injecting alone is not enough: the step gives the controller a frame in which to see the
        // key.
        app.GetInput().InjectBackKey();
        app.StepFrames(1);
    }

    // An entry whose callback records its name and closes its owner (removes its own entry).
    game::CallbackStackEntry& OpenWindow(const std::string& name) {
        // The empty handle is stored first so that the callback can find it by index; the index
        // stays right because entries are appended and not erased.
        game::CallbackStackEntry& entry = entries.emplace_back();
        const std::size_t index = entries.size() - 1;
        entry = input.CancelStack().Push([this, name, index] {
            calls.push_back(name);
            entries[index].Reset();
        });
        return entry;
    }

    engine::App app{testing_support::HeadlessOptions()};
    game::InputController& input =
        app.GetScene().CreateNode("Input").AddComponent<game::InputController>();
    std::vector<std::string> calls;
    // A deque keeps the references from OpenWindow valid when more windows are opened. Being
    // declared last, the handles are destroyed before the app and its stack.
    std::deque<game::CallbackStackEntry> entries;
};

TEST_F(InputControllerTest, TheBackKeyActsOnTheTopEntryOnly) {
    // This callback does not reset its handle, so the entry stays for the whole test and answers
    // the third press.
    game::CallbackStackEntry exit =
        input.CancelStack().Push([&] { calls.push_back("exit question"); });
    OpenWindow("first dialog");
    OpenWindow("second dialog");
    PressBack();
    PressBack();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"second dialog", "first dialog", "exit question"}));
    EXPECT_EQ(input.CancelStack().Count(), 1u) << "the exit entry is never removed by the key";
    app.StepFrames(3);
    EXPECT_EQ(calls.size(), 3u) << "nothing without a key press";
}

TEST_F(InputControllerTest, AWindowClosingBelowTheTopRemovesOnlyItsOwnEntry) {
    game::CallbackStackEntry exit =
        input.CancelStack().Push([&] { calls.push_back("exit question"); });
    game::CallbackStackEntry& lower = OpenWindow("lower dialog");
    OpenWindow("upper dialog");
    lower.Reset();  // the lower window closes on its own while the upper one is open
    EXPECT_FALSE(lower.IsActive());
    lower.Reset();  // closing twice changes nothing
    EXPECT_EQ(input.CancelStack().Count(), 2u);
    PressBack();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"upper dialog", "exit question"}))
        << "the upper dialog keeps its entry and the exit question is reached only after it";
}

TEST_F(InputControllerTest, AnEntryHandleLeavesWithItsOwnerAndOutlivesTheStack) {
    {
        game::CallbackStackEntry scoped = input.CancelStack().Push([&] { calls.push_back("x"); });
        EXPECT_TRUE(scoped.IsActive());
        game::CallbackStackEntry moved = std::move(scoped);
        EXPECT_FALSE(scoped.IsActive());
        EXPECT_EQ(input.CancelStack().Count(), 1u);
    }
    EXPECT_EQ(input.CancelStack().Count(), 0u) << "a dropped handle removes its entry";

    game::CallbackStackEntry survivor;
    {
        game::CallbackStack stack;
        // The handle outlives its stack here, so the later Reset has to cope with an entry whose
        // stack is gone.
        survivor = stack.Push(nullptr);
    }
    EXPECT_NO_THROW(survivor.Reset());
}

TEST_F(InputControllerTest, AnEmptyTopEntryBlocksEverythingBelow) {
    game::CallbackStackEntry below = input.CancelStack().Push([&] { calls.push_back("below"); });
    game::CallbackStackEntry blocking = input.CancelStack().Push(nullptr);  // cannot be cancelled
    // The press goes to the top entry alone; with no callback there it is used up instead of
    // falling through to the one below.
    PressBack();
    EXPECT_TRUE(calls.empty());
}

TEST_F(InputControllerTest, AnEmptyStackIgnoresTheBackKey) {
    EXPECT_NO_THROW(PressBack());
    EXPECT_THROW(input.CancelStack().Peek(), std::out_of_range);
}

}  // namespace
