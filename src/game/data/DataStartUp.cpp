#include "game/data/DataStartUp.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/app/StartUpBasics.h"
#include "game/data/Database.h"
#include "game/data/DatabaseAssetCheck.h"
#include "game/data/DatabaseFactory.h"
#include "game/data/PathDatabaseContainerProvider.h"

namespace game {

void LoadDatabase(StartUpBasics& basics) {
    // A broken data file throws here, naming the file, the field and what is wrong, and nothing
    // else of the game starts.
    engine::Resources& resources = basics.app.GetResources();
    basics.database = basics.owned.Adopt(DatabaseFactory(resources.Root()).Construct());
    DatabaseAssetCheck::Check(*basics.database, resources,
                              PathDatabaseContainerProvider(resources.Root()).FilePath().string());
}

}  // namespace game
