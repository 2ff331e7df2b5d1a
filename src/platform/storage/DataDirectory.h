#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// Where the game keeps its saves and logs on this device: the folder given on the command
// line, else $XDG_DATA_HOME/hatchverse, else ~/.local/share/hatchverse.
class DataDirectory final {
public:
    static std::filesystem::path Resolve(
        const std::optional<std::filesystem::path>& commandLineFolder);
    // Resolves the folder and creates it when absent, with owner-only access; an existing
    // folder keeps its mode. Throws std::runtime_error naming the path.
    static std::filesystem::path Prepare(
        const std::optional<std::filesystem::path>& commandLineFolder);
};

}  // namespace platform
