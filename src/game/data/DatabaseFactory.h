#pragma once

#include <filesystem>
#include <memory>

#include "game/data/Database.h"
#include "game/data/DatabaseContainer.h"

namespace game {

// Builds the Database once at start-up from the authored data asset in the resources folder
// (<resources>/Database.json). A broken file throws DatabaseLoadError whose message names the
// file, the JSON pointer of the field at fault and its record; the game must not start then.
class DatabaseFactory final {
public:
    explicit DatabaseFactory(std::filesystem::path resourcesRoot);

    std::unique_ptr<Database> Construct() const;
    // The same from an asset already loaded (data made in memory, a designer's copy).
    static std::unique_ptr<Database> Construct(const DatabaseContainer& container);

private:
    std::filesystem::path resourcesRoot;
};

}  // namespace game
