#include "game/world/WorldStartUp.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Scene.h"
#include "game/app/StartUpContext.h"
#include "game/core/UserFlowController.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/Random.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/UserFlowStates.h"
#include "game/store/VipController.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/SpawnCoordinateProvider.h"
#include "game/world/UniverseController.h"

namespace game {

void CreateUniverse(StartUpContext& context) {
    Random& random = context.SharedRandom();
    SpawnCoordinateProvider* spawnArea = context.scene.FindComponent<SpawnCoordinateProvider>();
    if (spawnArea == nullptr)
        throw std::logic_error("The scene has no SpawnCoordinateProvider for eggs and boxes");
    spawnArea->Init(random);
    context.universeController = &context.owned.Make<UniverseController>(UniverseControllerContext{
        .database = *context.database,
        .gameStatesProvider = *context.gameStatesProvider,
        .timeProvider = *context.timeProvider,
        .currencyController = *context.currencyController,
        .vipController = *context.vipController,
        .spawnCoordinateProvider = *spawnArea,
        .random = random,
        .windows = context.worldWindows,
        .unitAIFactory = context.unitAIFactory,
        .tutorial = context.tutorialMoments,
    });
    spdlog::info("Universe of {} planets, selected {}",
                 context.universeController->Planets().size(),
                 context.universeController->SelectedPlanetId());
}

void CreateUserFlow(StartUpContext& context) {
    context.userFlowController = &context.owned.Make<UserFlowController>(
        *context.userFlowStatesProvider, *context.userFlowStatesProvider,
        *context.universeController, context.database->PlanetsData());
    context.userFlowController->Initialize();
}

void SendFirstDayReturn(StartUpContext& context) {
    const DateTime firstEnter = context.userFlowStatesProvider->States().FirstEnterTime();
    if (context.timeProvider->Time() - firstEnter > TimeSpan::FromDays(1))
        context.userFlowController->TrySendRetentionFirstDayUserFlowEvent();
}

void ConnectWorldToLevelScene(StartUpContext& context) {
    if (context.levelScene != nullptr)
        context.universeController->ConnectLevelSceneView(*context.levelScene);
    // Time away is only the time after the saved clock.
    const DateTime saved = context.gameStatesProvider->States().LastIngameTime();
    if (context.worldTime.has_value() && *context.worldTime > saved)
        context.universeController->TryShowPiggyBank(*context.worldTime - saved);
}

}  // namespace game
