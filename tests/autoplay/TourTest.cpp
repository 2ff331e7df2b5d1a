/*
 * Compares the list of windows the tour shows with the set the game registers. The expected set is
 * worked out at run time from the resource files and the component registry, so a window added to
 * the game fails the test until the tour shows it too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "autoplay/Tour.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/app/GameComponents.h"
#include "game/gui/Gui/Window.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

// The windows the game registers: every template under GUI/ whose root carries a registered
// component that is a window.
std::set<std::string> RegisteredWindows() {
    engine::ComponentRegistry registry;
    platform::InMemoryPreferenceStore store;
    game::LaunchOptions launch;
    launch.preferenceStore = &store;
    game::RegisterGameComponents(registry, launch);
    std::set<std::string> windows;
    const std::filesystem::path gui = std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / "GUI";
    for (const auto& entry : std::filesystem::directory_iterator(gui)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const nlohmann::json root = nlohmann::json::parse(file)["root"];
        for (const nlohmann::json& component : root.value("components", nlohmann::json::array())) {
            const std::unique_ptr<engine::Component> made =
                registry.Create(component.value("type", ""));
            // A type name does not say whether it is a window, so each component is created and
            // asked by its class. If Create gives null, the cast gives null too and the component
            // is passed over.
            if (dynamic_cast<game::Gui::Window*>(made.get()) != nullptr) {
                windows.insert(entry.path().stem().string());
            }
        }
    }
    return windows;
}

TEST(TourTest, TheTourShowsEveryWindowTheGameRegistersAndNoOther) {
    const std::vector<std::string> shown = autoplay::Tour::WindowsShown();
    const std::set<std::string> registered = RegisteredWindows();
    // Without this check, a folder with no windows found would match an empty tour.
    ASSERT_FALSE(registered.empty());
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), registered);
}

}  // namespace
