/*
 * Runs the game on a private copy of its resources, edits files in that copy and asks LiveReload
 * to look at them. One test changes valid data and expects the restarted game to show it; the
 * other breaks one file at a time and expects a refusal that leaves the running game in place.
 * Both follow the same cycle: Edit() writes the file, CheckNow() makes the reload look, a few
 * frames pass, and LastMessage() tells the outcome. The fixture's members depend on one another,
 * so the order they are declared in matters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/authoring/LiveReload.h"
#include "game/foundation/CurrencyValue.h"
#include "game/screens/EraPanelView.h"
#include "game/screens/NotificationButton.h"
#include "game/services/SettingsWindow.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "support/BootedGame.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BootedGame;
using testing_support::BootOptions;

// A copy of the shipped resources that the test edits while the game runs on it, one per test
// (ctest runs them side by side).
fs::path CopiedResources() {
    const fs::path root = fs::path(HATCHVERSE_TEST_WORK_DIR) / "LiveReload" /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left, so its edits cannot leak into this one; a folder that is
    // not there is no error.
    fs::remove_all(root);
    // The copy creates the last folder itself but not the ones above it, so those must exist
    // first.
    fs::create_directories(root.parent_path());
    fs::copy(HATCHVERSE_RESOURCES_DIR, root, fs::copy_options::recursive);
    return root;
}

BootOptions OnResources(const fs::path& root) {
    BootOptions options = BootOptions::ReturningPlayer();
    options.resources = root;
    options.development = true;
    return options;
}

// A designer's edit in the running game: a live reload in a development run.
class LiveReloadTest : public ::testing::Test {
protected:
    // Replaces the first `from` in the file by `to` and makes sure the change is seen even
    // within the file system's time resolution.
    void Edit(const std::string& path, const std::string& from, const std::string& to) {
        const fs::path file = root / path;
        std::stringstream text;
        // The temporary stream closes at the end of this statement, before the same file is opened
        // for writing below.
        text << std::ifstream(file).rdbuf();
        std::string content = text.str();
        const std::size_t at = content.find(from);
        // Edit() returns nothing because a failed ASSERT returns from the function it stands in.
        // It leaves just this helper: the failure is recorded and the calling test goes on.
        ASSERT_NE(at, std::string::npos) << from << " in " << path;
        content.replace(at, from.size(), to);
        std::ofstream(file, std::ios::trunc) << content;
        // Must follow the write: the temporary output stream has closed by now, so no late flush
        // can overwrite the time set here.
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    }
    std::string CatalogLabel() {
        game::EraPanelView* panel = game.OpenView<game::EraPanelView>();
        // A missing panel yields an empty label, which fails the caller's comparison instead of
        // crashing on a null pointer.
        if (panel == nullptr) return "";
        return BootedGame::Label(panel->CatalogButton().GetButton().GetNode(), "Label");
    }
    game::BigInteger FirstCreaturePrice() {
        game::PlanetController& planet = game.Main().Universe()->CurrentPlanet();
        return planet.GetUnitSoftPrice(*planet.GetUnitId(0)).Value;
    }

    // Members are built in this order and destroyed in reverse: the game needs the copied folder,
    // and the reload works on the game's app.
    fs::path root = CopiedResources();
    BootedGame game{OnResources(root)};
    game::LiveReload reload{game.app};
};

TEST_F(LiveReloadTest, APriceATextAndAWindowTemplateChangedOnDiskArePlayedAtOnce) {
    ASSERT_TRUE(game.StepUntilStarted());
    // Taken while the modificator is still 1, so it serves as the base: a price of 10 must become
    // 70 after the edit to 7.
    const game::BigInteger price = FirstCreaturePrice();
    EXPECT_EQ(CatalogLabel(), "Catalog");
    // Left open on purpose across the reload, since the end of the test expects it back with the
    // changed icon.
    game.Gui().ShowSettingsWindow();
    game.app.StepFrames(2);
    ASSERT_NE(game.Window<game::SettingsWindow>(), nullptr);

    Edit("Database.json", R"("UnitPriceModificator": "1")", R"("UnitPriceModificator": "7")");
    Edit("Localization/Android/en.json", R"("EraPanel_catalog", "text": "Catalog")",
         R"("EraPanel_catalog", "text": "Creatures")");
    Edit("GUI/SettingsWindow.json", "🎵", "🎶");
    // One look has to pick up all three edits, each from a different kind of source: the database,
    // a language file and a window template.
    reload.CheckNow();
    game.app.StepFrames(1);
    ASSERT_TRUE(game.StepUntilStarted()) << "the game starts again on the saved progress";
    game.app.StepFrames(3);

    // rfind with position 0 can match just at the start, so a result of 0 means that the message
    // begins with this prefix.
    EXPECT_EQ(reload.LastMessage().rfind("Reloaded ", 0), 0u) << reload.LastMessage();
    EXPECT_EQ(FirstCreaturePrice(), price * game::BigInteger(7)) << "the new price is asked";
    EXPECT_EQ(CatalogLabel(), "Creatures");
    engine::Node* settings = game.Window<game::SettingsWindow>();
    ASSERT_NE(settings, nullptr) << "the open window is opened again";
    EXPECT_EQ(BootedGame::Label(settings, "Panel/Music/Icon"), "🎶") << "on its new template";
    game.Screenshot("LiveReload_reloaded", 5);
}

TEST_F(LiveReloadTest, BrokenDataIsRefusedNamingWhereAndTheRunningGameStaysAsItWas) {
    ASSERT_TRUE(game.StepUntilStarted());
    // The controller's address identifies the running game: as long as Main() returns the same
    // object, no reload has replaced it.
    const game::MainController* running = &game.Main();
    const game::BigInteger price = FirstCreaturePrice();

    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* says;
    };
    // Each case breaks the data differently: an id that names no era, a file that cannot be
    // parsed, and a renamed key. The last field is a text the refusal has to contain besides the
    // file's path.
    const Case cases[] = {
        {"Database.json", R"("StartEraDataId": "Era_Ocean")", R"("StartEraDataId": "Era_Nowhere")",
         "Era_Nowhere"},
        {"GUI/VipWindow.json", "{", "{{", "not JSON"},
        {"Localization/Android/en.json", R"("words")", R"("wordz")", "words"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        Edit(test.file, test.from, test.to);
        reload.CheckNow();
        game.app.StepFrames(3);
        EXPECT_EQ(&game.Main(), running) << "no reload";
        EXPECT_EQ(reload.LastMessage().rfind(std::string("Refused ") + test.file, 0), 0u)
            << reload.LastMessage();
        EXPECT_NE(reload.LastMessage().find(test.says), std::string::npos) << reload.LastMessage();
        EXPECT_EQ(FirstCreaturePrice(), price);
        Edit(test.file, test.to, test.from);  // mended: the next look reloads it as it was
        reload.CheckNow();
        game.app.StepFrames(1);
        ASSERT_TRUE(game.StepUntilStarted());
        // Mending the file causes a real reload, so the address is taken anew; the next case would
        // otherwise compare with the replaced game.
        running = &game.Main();
        EXPECT_EQ(reload.LastMessage().rfind("Reloaded ", 0), 0u) << reload.LastMessage();
    }
    game.Screenshot("LiveReload_refused", 0);
}

}  // namespace
