/*
 * Checks that DataFolderLock lets one holder at a time into a data folder. The lock is taken by
 * the constructor and given up by the destructor, and a refusal is thrown as InUseError. The first
 * test tries a second holder in the same process, then in a forked child, and again after the
 * first has gone.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/storage/DataFolderLock.h"

namespace platform {
namespace {

std::filesystem::path LockFolder() {
    const auto folder = std::filesystem::path(HATCHVERSE_TEST_WORK_DIR) / "data-folder-lock";
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(DataFolderLockTest, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    const auto folder = LockFolder();
    // Held by pointer so that the test can end it midway with reset.
    auto first = std::make_unique<DataFolderLock>(folder);
    try {
        // A lock owned by the process as a whole would let this one through, so the refusal has to
        // work between two objects as well.
        DataFolderLock second(folder);
        FAIL() << "two copies must not share a data folder";
    } catch (const DataFolderLock::InUseError& error) {
        EXPECT_NE(std::string(error.what()).find("already running"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos)
            << error.what();
    }
    // Another process is refused as well.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code: 0 if it got the lock, 7 if it was refused, 3 for
    // another error. It leaves with _exit so that it neither runs the rest of the tests nor the
    // exit handlers copied from the parent.
    if (child == 0) {
        try {
            DataFolderLock other(folder);
            _exit(0);
        } catch (const DataFolderLock::InUseError&) {
            _exit(7);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << status;

    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(folder)) << "the lock ends with the copy that held it";
}

TEST(DataFolderLockTest, ALockFileThatCannotBeOpenedIsNamed) {
    const auto folder = LockFolder() / "with-a-link";
    // A link left by an earlier run would make create_symlink throw.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink("/nonexistent/elsewhere", folder / DataFolderLock::FileName);
    try {
        DataFolderLock lock(folder);
        FAIL() << "a lock file is never followed through a link";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(DataFolderLock::FileName), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace platform
