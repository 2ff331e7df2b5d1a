/*
 * Damages one value in a private copy of the game's resources, boots from that copy and expects
 * the boot to throw an error naming the file and the field. The scene must also be left without a
 * loader window, which shows that start-up ended at the data and did not go on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "game/data/DatabaseLoadError.h"
#include "game/gui/LoaderWindow.h"
#include "support/BootedGame.h"

namespace {

// A copy of the shipped resources whose Database.json has one planet price that is no amount.
std::filesystem::path ResourcesWithBrokenPlanetPrice() {
    const std::filesystem::path root =
        std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "broken-data-resources";
    // Clears what an earlier run left, so that each run damages a fresh copy.
    std::filesystem::remove_all(root);
    std::filesystem::copy(HATCHVERSE_RESOURCES_DIR, root, std::filesystem::copy_options::recursive);
    std::ifstream in(root / "Database.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const std::size_t price = json.find("\"Price\"");
    if (price == std::string::npos) throw std::logic_error("the shipped data has no planet price");
    // Finds the quotes around the value after the colon, so a text \"Price\": \"100\" becomes
    // \"Price\": \"lots\" and the file stays valid JSON.
    const std::size_t valueStart = json.find('"', json.find(':', price)) + 1;
    const std::size_t valueEnd = json.find('"', valueStart);
    json.replace(valueStart, valueEnd - valueStart, "lots");
    std::ofstream(root / "Database.json") << json;
    return root;
}

TEST(BrokenDataStartUpTest, ADamagedDataFileStopsTheStartNamingFileAndField) {
    // Booting is put off so that the exception is thrown inside the try block and not while the
    // game object is being constructed.
    testing_support::BootedGame game(
        {.resources = ResourcesWithBrokenPlanetPrice(), .bootAtOnce = false});
    try {
        game.Boot();
        FAIL() << "the scene started on a broken data file";
    } catch (const game::DatabaseLoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Database.json"), std::string::npos) << message;
        EXPECT_NE(error.Pointer().find("Price"), std::string::npos) << message;
    }
    EXPECT_EQ(game.app.GetScene().FindComponent<game::LoaderWindow>(), nullptr)
        << "nothing else starts";
}

}  // namespace
