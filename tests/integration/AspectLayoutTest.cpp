/*
 * Boots the real game at several screen sizes and checks the laid-out user interface by comparing
 * world rectangles. The first test takes phone and tablet shapes through the loader window and
 * then the era-full dialog, rendering a frame before it measures because rendering is what lays
 * the UI out. The second resizes the screen of one running game and watches the canvas scaler
 * switch its match value between width and height.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/app/MainController.h"
#include "game/gui/GuiController.h"
#include "game/gui/LoaderWindow.h"
#include "game/level/InputController.h"
#include "game/screens/EraFullPanelController.h"
#include "game/screens/EraFullPanelView.h"
#include "support/BootedGame.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};

// The game booted on a phone of the given shape, its first frames stepped.
struct ShapedGame : testing_support::BootedGame {
    explicit ShapedGame(const Shape& shape)
        : BootedGame({.width = shape.width, .height = shape.height}) {
        app.StepFrames(2);
    }
};

// Whether the node's rectangle lies inside the window's, which covers the screen.
bool Inside(engine::Node& window, const char* path) {
    const engine::Rect screen = window.GetComponent<engine::RectTransform>()->WorldRect();
    const engine::Rect rect = window.Find(path)->GetComponent<engine::RectTransform>()->WorldRect();
    // Absorbs float rounding in the layout, so that a rectangle lying exactly on the screen's edge
    // still counts as inside.
    const float slack = 0.001f;
    return rect.x >= screen.x - slack && rect.y >= screen.y - slack &&
           rect.x + rect.width <= screen.x + screen.width + slack &&
           rect.y + rect.height <= screen.y + screen.height + slack;
}

const Shape Shapes[] = {{"9x16", 540, 960}, {"9x19.5", 540, 1170}, {"3x4", 720, 960}};

TEST(AspectLayoutTest, TheLoaderAndTheEraFullDialogFitEveryPhoneShape) {
    for (const Shape& shape : Shapes) {
        ShapedGame game(shape);
        game::LoaderWindow* loader = game.Main().Loader();
        ASSERT_NE(loader, nullptr) << shape.name;
        game.app.RenderFrame();  // lays the UI out
        for (const char* path : {"Title", "Egg", "Bar", "Version"})
            EXPECT_TRUE(Inside(loader->GetNode(), path)) << shape.name << ": loader " << path;
        game.Screenshot("Loader_" + std::string(shape.name), 0);

        // The loader has to be measured before this step, because a started game no longer has its
        // loader window.
        game.StepUntilStarted(600);
        game::EraFullPanelController controller(game.Main().GetInputController()->CancelStack());
        controller.LoadModel({12});
        game.Main().GetGuiController()->ShowEraFullPanel(controller);
        game.app.StepFrames(2);
        auto* dialog = game.app.GetScene().FindComponent<game::EraFullPanelView>();
        ASSERT_NE(dialog, nullptr) << shape.name;
        game.app.RenderFrame();
        for (const char* path : {"Panel", "Panel/Ok"})
            EXPECT_TRUE(Inside(dialog->GetNode(), path)) << shape.name << ": era-full " << path;
        game.Screenshot("EraFullWindow_" + std::string(shape.name), 0);
        // The controller is a local of the loop body, so the dialog is closed and given a frame to
        // go away before the controller and then the game are destroyed.
        controller.Close();
        game.app.StepFrames(1);
    }
}

TEST(AspectLayoutTest, TurningTheScreenRelaysTheWindowsOutInTheNextFrame) {
    ShapedGame game(Shapes[0]);
    engine::CanvasScaler* scaler = game.app.GetScene().FindComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0) << "a phone keeps the width";

    // 720 by 960 has a ratio of 0.75 against 0.5625 for the 540 by 960 start, which flips the
    // match to 1. The 540 by 1170 below is narrower still, about 0.46, and flips it back.
    game.app.GetScene().SetScreenSize({720, 960});
    game.app.StepFrames(1);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1) << "a tablet keeps the height";
    game.app.GetScene().SetScreenSize({540, 1170});
    game.app.StepFrames(1);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0) << "a tall phone falls back to the phone's match";
}

}  // namespace
