#pragma once

#include <filesystem>

#include "game/data/DatabaseContainer.h"

namespace game {

// Loads the authored data asset from the resource path "Database", that is the file
// Database.json in the resources folder.
class PathDatabaseContainerProvider final {
public:
    static constexpr const char* ResourcePath = "Database";

    explicit PathDatabaseContainerProvider(std::filesystem::path resourcesRoot)
        : resourcesRoot(std::move(resourcesRoot)) {}

    std::filesystem::path FilePath() const;
    // Throws DatabaseLoadError when the file cannot be read or is not JSON.
    DatabaseContainer Load() const;

private:
    std::filesystem::path resourcesRoot;
};

}  // namespace game
