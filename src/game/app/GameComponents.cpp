#include "game/app/GameComponents.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "game/app/LoaderView.h"
#include "game/app/MainController.h"
#include "game/level/LevelComponents.h"
#include "game/world/SpawnCoordinateProvider.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry, const LaunchOptions& options) {
    registry.Register<MainController>(
        "MainController", [options] { return std::make_unique<MainController>(options); });
    registry.Register<LoaderView>("LoaderView");
    RegisterLevelComponents(registry);
    registry.Register<SpawnCoordinateProvider>("SpawnCoordinateProvider");
}

}  // namespace game
