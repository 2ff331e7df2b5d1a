#include "platform/storage/DataDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace platform {

std::filesystem::path DataDirectory::Resolve(
    const std::optional<std::filesystem::path>& commandLineFolder) {
    if (commandLineFolder && !commandLineFolder->empty()) return *commandLineFolder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "hatchverse";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "hatchverse";
    }
    return std::filesystem::current_path() / "hatchverse-data";
}

std::filesystem::path DataDirectory::Prepare(
    const std::optional<std::filesystem::path>& commandLineFolder) {
    const std::filesystem::path folder = Resolve(commandLineFolder);
    std::error_code error;
    const bool created = std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error("Cannot create the data folder " + folder.string() + ": " +
                                 error.message());
    }
    // Only a folder the game made is made private: one the player pointed the game at keeps
    // the access its owner gave it (a shared or read-only folder stays so).
    if (created) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    return folder;
}

}  // namespace platform
