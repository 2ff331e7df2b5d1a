/*
 * Loads the asset from the resources folder, then runs it through a builder made for that one
 * call.
 */
#include "game/data/DatabaseFactory.h"

#include "game/data/DatabaseBuilder.h"
#include "game/data/PathDatabaseContainerProvider.h"

namespace game {

DatabaseFactory::DatabaseFactory(std::filesystem::path resourcesRoot)
    : resourcesRoot(std::move(resourcesRoot)) {}

std::unique_ptr<Database> DatabaseFactory::Construct() const {
    // The loaded container is a temporary that lives until this statement ends, so the builder's
    // reference to it holds throughout Build.
    return Construct(PathDatabaseContainerProvider(resourcesRoot).Load());
}

std::unique_ptr<Database> DatabaseFactory::Construct(const DatabaseContainer& container) {
    return DatabaseBuilder(container).Build();
}

}  // namespace game
