#pragma once

#include <filesystem>
#include <stdexcept>

namespace platform {

// Keeps one copy of the game per data folder: an exclusive lock on "hatchverse.lock" in the
// folder, held from start to exit (the system drops it when the process ends, however it
// ends). Two copies saving into one store would each write their whole progress over the
// other's.
class DataFolderLock final {
public:
    static constexpr const char* FileName = "hatchverse.lock";

    // Another copy of the game holds the lock.
    class InUseError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Takes the lock without waiting. Throws InUseError when another copy holds it, and
    // std::runtime_error naming the file and the reason when it cannot be taken at all.
    explicit DataFolderLock(const std::filesystem::path& dataFolder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace platform
