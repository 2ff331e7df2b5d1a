#include "game/data/DataStartUp.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/DatabaseAssetCheck.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/PathDatabaseContainerProvider.h"

namespace game {

void LoadDatabase(StartUpContext& context) {
    // A broken data file throws here, naming the file, the field and what is wrong, and nothing
    // else of the game starts.
    engine::Resources& resources = context.app.GetResources();
    context.database = context.owned.Adopt(DatabaseFactory(resources.Root()).Construct());
    DatabaseAssetCheck::Check(*context.database, resources,
                              PathDatabaseContainerProvider(resources.Root()).FilePath().string());
}

}  // namespace game
