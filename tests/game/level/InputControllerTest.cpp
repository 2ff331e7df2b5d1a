#include <gtest/gtest.h>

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
        app.GetInput().InjectBackKey();
        app.StepFrames(1);
    }

    engine::App app{testing_support::HeadlessOptions()};
    game::InputController& input =
        app.GetScene().CreateNode("Input").AddComponent<game::InputController>();
    std::vector<std::string> calls;
};

TEST_F(InputControllerTest, TheBackKeyActsOnTheTopEntryOnly) {
    game::CallbackStack& stack = input.CancelStack();
    stack.Push([&] { calls.push_back("exit question"); });
    stack.Push([&] {
        calls.push_back("first dialog");
        stack.Pop();
    });
    stack.Push([&] {
        calls.push_back("second dialog");
        stack.Pop();
    });
    PressBack();
    PressBack();
    PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"second dialog", "first dialog", "exit question"}));
    EXPECT_EQ(stack.Count(), 1u) << "the exit entry is never popped by the key";
    app.StepFrames(3);
    EXPECT_EQ(calls.size(), 3u) << "nothing without a key press";
}

TEST_F(InputControllerTest, AnEmptyTopEntryBlocksEverythingBelow) {
    input.CancelStack().Push([&] { calls.push_back("below"); });
    input.CancelStack().Push(nullptr);  // a dialog that cannot be cancelled
    PressBack();
    EXPECT_TRUE(calls.empty());
}

TEST_F(InputControllerTest, AnEmptyStackIgnoresTheBackKey) {
    EXPECT_NO_THROW(PressBack());
    EXPECT_THROW(input.CancelStack().Peek(), std::out_of_range);
}

}  // namespace
