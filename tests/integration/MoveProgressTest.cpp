/*
 * Runs the progress command in the test's own process on data folders with real store files, to
 * check that progress can be exported, imported and undone. Games are played first to fill the
 * folders and are closed before a command works on them. What a command did is judged by its exit
 * code, its printed text and the saved values read back from the store before and after. The first
 * test also starts a game on the imported folder to see that it plays on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "game/app/ProgressCommand.h"
#include "game/states/ProgressPackage.h"
#include "game/states/SavedRootKeys.h"
#include "game/world/PlanetController.h"
#include "game/world/UniverseController.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "support/BootedGame.h"
#include "support/ReachLevel.h"

namespace {

namespace fs = std::filesystem;
using Action = game::ProgressCommandOptions::Action;

// Empties what an earlier run left under this name, so each test needs names of its own. The save
// files lie one level up, beside these folders, and are not cleared here; they are overwritten.
fs::path FreshFolder(const char* name) {
    const fs::path folder = fs::path(HATCHVERSE_TEST_WORK_DIR) / "move-progress" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// What the command prints and the exit code it ends with.
struct Ran {
    // The tests expect 0 for a command that did its work and 1 for one that was refused or had
    // nothing to undo.
    int code;
    std::string out;
    std::string err;
};

Ran RunCommand(Action action, const fs::path& folder, const fs::path& file) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = game::RunProgressCommand({.action = action,
                                               .dataDirectory = folder,
                                               .file = file,
                                               .resources = HATCHVERSE_RESOURCES_DIR},
                                              out, err);
    return {code, out.str(), err.str()};
}

// Every key a progress file replaces, as the store file in the folder holds it.
std::map<std::string, std::optional<std::string>> Roots(const fs::path& folder) {
    // Opened for this call only, so the store file is not held open while a command or a game uses
    // the folder. A key that is not saved stays in the map as an empty optional, so a key that
    // appears or vanishes also counts as a difference.
    platform::SqlitePreferenceStore store(folder);
    std::map<std::string, std::optional<std::string>> roots;
    for (const char* key : game::SavedRootKeys) roots[key] = store.GetString(key);
    roots[game::ProgressPackage::LedgerKey] = store.GetString(game::ProgressPackage::LedgerKey);
    return roots;
}

std::string Read(const fs::path& file) {
    // Binary mode keeps the bytes as they are, which matters because the text is cut and edited
    // below and written back. A file that cannot be opened gives an empty string.
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

void Write(const fs::path& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a command reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A game played to the third creature in its own data folder, closed again.
fs::path PlayedFolder(const char* name) {
    const fs::path folder = FreshFolder(name);
    testing_support::BootedGame game({.tutorial = testing_support::TutorialAtBoot::Done(),
                                      .storeFile = true,
                                      .dataDirectory = folder});
    // EXPECT and not ASSERT, because this function returns a value. The game is a local variable
    // and is gone once the folder is returned, so callers find a store nobody is playing on.
    EXPECT_TRUE(game.StepUntilStarted());
    testing_support::ReachLevel(game.app, game.Main(), 3);
    game.app.StepFrames(2);
    return folder;
}

TEST(MoveProgressTest, AnExportImportedIntoAFreshDataFolderHasTheSameRootsAndPlaysOn) {
    const fs::path from = PlayedFolder("from");
    const fs::path to = FreshFolder("to");
    const fs::path file = from.parent_path() / "progress.hvsave";
    const Ran exported = RunCommand(Action::Export, from, file);
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_NE(exported.out.find("1 planet, 1 era"), std::string::npos) << exported.out;

    const Ran imported = RunCommand(Action::Import, to, file);
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_NE(imported.out.find("--undo-import"), std::string::npos) << imported.out;
    const auto fromRoots = Roots(from);
    const auto toRoots = Roots(to);
    for (const char* key : game::SavedRootKeys) {
        // Checked first, since two missing values would compare as equal. The ledger that Roots
        // also reads is left out of this comparison.
        ASSERT_TRUE(fromRoots.at(key).has_value()) << key;
        EXPECT_EQ(toRoots.at(key), fromRoots.at(key)) << key << " byte for byte";
    }

    // The game on the new folder stands where the old one stopped.
    testing_support::BootedGame moved({.storeFile = true, .dataDirectory = to});
    ASSERT_TRUE(moved.StepUntilStarted());
    // The index counts from zero: the third creature has index 2, and 2 + 1 gives 3.
    EXPECT_EQ(moved.Main().Universe()->CurrentPlanet().MaxOpenedUnitIndex().Value() + 1, 3);
}

// Three bad files are tried in turn on the same target folder, each of which must leave every root
// as it was. Only then does a good import replace the progress, to be undone.
TEST(MoveProgressTest, ARefusedFileChangesNothingAndTheLastImportIsUndoneOnce) {
    const fs::path from = PlayedFolder("source");
    const fs::path to = PlayedFolder("target");
    const fs::path file = from.parent_path() / "good.hvsave";
    ASSERT_EQ(RunCommand(Action::Export, from, file).code, 0);
    const std::string good = Read(file);
    const auto before = Roots(to);

    std::string edited = good;
    // Planet_Terra is 12 characters long and so is its replacement, so one letter changes while
    // the file's length stays the same.
    edited.replace(edited.find("Planet_Terra"), 12, "Planet_Terrb");
    const struct {
        const char* name;
        std::string text;
    } refused[] = {{"truncated", good.substr(0, good.size() - 40)},
                   {"a byte changed", edited},
                   {"foreign", R"({"GameStates":"{}"})"}};
    for (const auto& bad : refused) {
        SCOPED_TRACE(bad.name);
        const fs::path badFile = from.parent_path() / "bad.hvsave";
        Write(badFile, bad.text);
        const Ran ran = RunCommand(Action::Import, to, badFile);
        EXPECT_EQ(ran.code, 1);
        EXPECT_NE(ran.err.find("nothing was replaced"), std::string::npos) << ran.err;
        EXPECT_EQ(Roots(to), before);
    }
    // Refused imports must not leave anything to undo either, so this still fails after three of
    // them.
    EXPECT_EQ(RunCommand(Action::UndoImport, to, "").code, 1) << "nothing to undo yet";

    ASSERT_EQ(RunCommand(Action::Import, to, file).code, 0);
    // Shows that the import really changed the folder; without it, the equality after the undo
    // would prove nothing.
    EXPECT_NE(Roots(to), before);
    const Ran undone = RunCommand(Action::UndoImport, to, "");
    EXPECT_EQ(undone.code, 0) << undone.err;
    EXPECT_EQ(Roots(to), before) << "the replaced progress is back";
    EXPECT_EQ(RunCommand(Action::UndoImport, to, "").code, 1) << "only once";
}

}  // namespace
