#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// What the command line decided for this run of the game.
struct LaunchOptions {
    std::filesystem::path dataDirectory;  // where saves live, already created
    std::optional<std::string> language;  // --lang; the system language otherwise
};

}  // namespace game
