/*
 * Builds the shipped templates with the game's real component registration, so that a broken
 * binding or a wrong view fails here and not when a player opens the window. One test goes through
 * the resource paths and another through the registered component names; both destroy each
 * instance before the next and count what they found, so an empty search cannot pass. The last
 * test boots the whole game and judges the loader by the colours of the drawn pixels.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/app/App.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/app/GameComponents.h"
#include "game/gui/Gui/Window.h"
#include "game/gui/Window.h"
#include "game/gui/WindowKind.h"
#include "support/BootedGame.h"
#include "support/HeadlessApp.h"

namespace {

game::LaunchOptions TestLaunch() {
    game::LaunchOptions launch;
    launch.dataDirectory = HATCHVERSE_TEST_WORK_DIR;
    return launch;
}

TEST(ShippedTemplatesTest, EveryTemplateInTheResourcesInstantiatesWithAllBindingsResolved) {
    engine::App app(testing_support::HeadlessOptions());
    game::RegisterGameComponents(app.Components(), TestLaunch());
    int templates = 0;
    int widgets = 0;
    for (const std::string& path : app.GetResources().JsonPaths()) {
        const auto document = app.GetResources().LoadJson(path);
        if (!document->is_object() || !document->contains("root")) continue;
        ++templates;
        if (path.rfind("GUI/Widgets/", 0) == 0) ++widgets;
        // An exception becomes a failure that names the template, and the remaining templates are
        // still tried.
        try {
            engine::Node& instance =
                app.GetScene().Instantiate(app.GetResources().LoadTemplate(path));
            // One frame is run with the instance in the scene, so errors that show only once its
            // components are at work are caught too.
            app.StepFrames(1);
            app.GetScene().DestroyImmediate(instance);
        } catch (const std::exception& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
    EXPECT_GE(templates, 2) << "the scene and the loader at least";
    EXPECT_GT(widgets, 0) << "the widgets under GUI/Widgets are found and instantiated too";
}

// Each window view registered with its kind (RegisterWindow) names a template whose root
// carries that very view, so no window of the game opens and connects nothing.
TEST(ShippedTemplatesTest, EveryRegisteredWindowKindHasItsViewOnItsTemplatesRoot) {
    engine::App app(testing_support::HeadlessOptions());
    game::RegisterGameComponents(app.Components(), TestLaunch());
    int windows = 0;
    for (const std::string& name : app.Components().Names()) {
        // The component is made without a template, only to learn its type. The view below points
        // into it, so it has to live until the end of the pass.
        const std::unique_ptr<engine::Component> made = app.Components().Create(name);
        const auto* view = dynamic_cast<const game::Window*>(made.get());
        if (view == nullptr) continue;
        ++windows;
        // An ASSERT, because the kind is dereferenced on the next line.
        ASSERT_NE(view->RegisteredKind(), nullptr)
            << name << " is a window registered without its kind: use RegisterWindow";
        const std::string path = "GUI/" + std::string(view->RegisteredKind()->resourceName);
        engine::Node& root = app.GetScene().Instantiate(app.GetResources().LoadTemplate(path));
        const auto* rootWindow = root.GetComponent<game::Gui::Window>();
        // typeid on the dereferenced pointers compares the actual classes, so a base class or a
        // sibling of the registered view does not count as a match.
        EXPECT_TRUE(rootWindow != nullptr && typeid(*rootWindow) == typeid(*view))
            << path << " has "
            << (rootWindow != nullptr ? app.Components().NameOf(typeid(*rootWindow)) : "no window")
            << " on its root, not " << name;
        app.GetScene().DestroyImmediate(root);
    }
    EXPECT_GT(windows, 1) << "the loader and the era-full dialog at least";
}

TEST(ShippedTemplatesTest, TheBootedGameDrawsItsLoader) {
    testing_support::BootedGame game;
    game.Screenshot("loader");
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "loader.png"));
    const engine::SurfacePtr pixels = game.app.Graphics().ReadPixels();
    // The bar's fill is warm yellow-orange, the background purple: look for both on the bar's row.
    const int row = 480 + 230;  // the bar sits 2.3 units below the centre
    int warm = 0;
    int cool = 0;
    // Rows are found by pitch, which may be more than the width times four. The reading expects
    // four bytes per pixel, starting with red, green and blue.
    for (int x = 0; x < pixels->w; ++x) {
        const auto* p =
            static_cast<const std::uint8_t*>(pixels->pixels) + row * pixels->pitch + x * 4;
        // A pixel cannot count as both: warm needs green above 120 and blue below 140, while cool
        // needs blue more than 30 above green. For example, 255, 200, 60 is warm and 90, 50, 140
        // is cool.
        if (p[0] > 200 && p[1] > 120 && p[2] < 140) ++warm;
        if (p[2] > p[1] + 30) ++cool;
    }
    EXPECT_GT(warm, 100) << "the filled part of the bar";
    EXPECT_GT(cool, 20) << "the background beside it";
}

}  // namespace
