/*
 * Proves that a damaged data file aborts start-up with an error telling where the damage is. A
 * private copy of the resources gets one bad value, a headless app is pointed at that copy, and
 * loading the main scene must throw before a loader window exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/app/GameComponents.h"
#include "game/data/DatabaseLoadError.h"
#include "game/gui/LoaderWindow.h"
#include "support/HeadlessApp.h"

namespace {

// A copy of the shipped resources whose Database.json has one planet price that is no amount.
std::filesystem::path ResourcesWithBrokenPlanetPrice() {
    const std::filesystem::path root =
        std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "broken-data-resources";
    // A copy left by an earlier run would make the copy below throw, as it is not told to
    // overwrite existing files.
    std::filesystem::remove_all(root);
    std::filesystem::copy(HATCHVERSE_RESOURCES_DIR, root, std::filesystem::copy_options::recursive);
    std::ifstream in(root / "Database.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const std::size_t price = json.find("\"Price\"");
    if (price == std::string::npos) throw std::logic_error("the shipped data has no planet price");
    // Searching on from the colon skips the key's closing quote, so the next quote opens the
    // value: "Price": "100" becomes "Price": "lots".
    const std::size_t valueStart = json.find('"', json.find(':', price)) + 1;
    const std::size_t valueEnd = json.find('"', valueStart);
    json.replace(valueStart, valueEnd - valueStart, "lots");
    // The temporary stream is flushed and closed at the end of this statement, before the app
    // reads the file.
    std::ofstream(root / "Database.json") << json;
    return root;
}

TEST(BrokenDataStartUpTest, ADamagedDataFileStopsTheStartNamingFileAndField) {
    engine::AppOptions options = testing_support::HeadlessOptions();
    options.resources = ResourcesWithBrokenPlanetPrice();
    engine::App app(options);
    game::LaunchOptions launch;
    launch.dataDirectory = HATCHVERSE_TEST_WORK_DIR;
    game::RegisterGameComponents(app.Components(), launch);
    try {
        app.LoadScene("Scenes/Main");
        FAIL() << "the scene started on a broken data file";
    } catch (const game::DatabaseLoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Database.json"), std::string::npos) << message;
        EXPECT_NE(error.Pointer().find("Price"), std::string::npos) << message;
    }
    EXPECT_EQ(app.GetScene().FindComponent<game::LoaderWindow>(), nullptr) << "nothing else starts";
}

}  // namespace
