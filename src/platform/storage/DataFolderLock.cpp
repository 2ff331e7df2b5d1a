/*
 * Takes an exclusive flock on a file in the data folder and holds it for as long as the object
 * keeps the descriptor open. O_CLOEXEC stops a program started by exec from inheriting the
 * descriptor and holding the lock on.
 */
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / FileName;
    // Never through a symbolic link: the lock file is the game's own.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::runtime_error("Cannot open the lock file " + file.string() + ": " +
                                 std::strerror(errno));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first because close may change errno. The closing is done here since a destructor does
    // not run when its constructor throws.
    const int error = errno;
    ::close(descriptor);
    descriptor = -1;
    if (error == EWOULDBLOCK) {
        throw InUseError("Hatchverse is already running with the data folder " +
                         dataFolder.string() +
                         ". Close the other copy first; this one stops without changing "
                         "anything.");
    }
    throw std::runtime_error("Cannot lock " + file.string() + ": " + std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock; the file itself stays in the folder.
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace platform
