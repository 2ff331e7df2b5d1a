/*
 * Checks how DataDirectory picks the data folder and how it prepares one on disk. Resolve depends
 * on environment variables, which belong to the whole process, so the fixture saves them before a
 * test and writes them back afterwards. The Prepare tests work on real folders below the test work
 * directory and clear what an earlier run left there.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/storage/DataDirectory.h"

namespace platform {
namespace {

class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into strings because setenv may invalidate what getenv returned; the null of an
        // unset variable must not reach a string constructor.
        savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    }
    void TearDown() override {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
        setenv("HOME", savedHome.c_str(), 1);
    }
    std::string savedXdg, savedHome;
};

TEST_F(DataDirectoryTest, CommandLineThenXdgThenHome) {
    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataDirectory::Resolve(std::filesystem::path("/given")), "/given");
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt), "/xdg/hatchverse");
    // An empty variable counts as not set, so the choice falls through to the home folder.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DataDirectory::Resolve(std::nullopt), "/home/player/.local/share/hatchverse");
}

TEST_F(DataDirectoryTest, PrepareCreatesAnOwnerOnlyFolder) {
    const auto folder =
        std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "data-dir-test" / "nested";
    // Removing the parent makes Prepare create two levels, not just the last one.
    std::filesystem::remove_all(folder.parent_path());
    EXPECT_EQ(DataDirectory::Prepare(folder), folder);
    const auto perms = std::filesystem::status(folder).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(DataDirectoryTest, AnExistingFolderKeepsTheModeItsOwnerGaveIt) {
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "data-dir-shared";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Group and others may read here, unlike in a folder Prepare creates itself, so a tightened
    // mode would show.
    const auto shared = static_cast<std::filesystem::perms>(0755);
    // Replacing the mode explicitly makes the start independent of the umask the tests run under.
    std::filesystem::permissions(folder, shared, std::filesystem::perm_options::replace);
    EXPECT_EQ(DataDirectory::Prepare(folder), folder);
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::mask, shared);
}

TEST_F(DataDirectoryTest, PrepareNamesAFolderItCannotCreate) {
    const auto blocker = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "data-dir-blocker";
    std::filesystem::create_directories(blocker.parent_path());
    {
        std::FILE* file = std::fopen(blocker.c_str(), "w");
        std::fclose(file);
    }
    try {
        // The parent of this path is a regular file, so creating the folder fails whatever rights
        // the tests run with, even as root.
        DataDirectory::Prepare(blocker / "inside");
        FAIL() << "a folder under a file cannot be created";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("data-dir-blocker"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace platform
