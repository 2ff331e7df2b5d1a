/*
 * Builds the world in separate start-up steps that share one StartUpContext: each step reads what
 * earlier steps left there, and the two creating steps store a plain pointer to what they make in
 * context.owned. The universe has to come first, because the user flow is constructed on it and
 * the level scene is connected through its handle. The first-day return in turn needs the user
 * flow.
 */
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
    // The spawn area is required, unlike the level scene, which may be absent.
    if (spawnArea == nullptr)
        throw std::logic_error("The scene has no SpawnCoordinateProvider for eggs and boxes");
    spawnArea->Init(random);
    // The windows are copied by value here, so a window put into worldWindows afterwards does not
    // reach this context.
    context.world.universeController =
        &context.owned.Make<UniverseController>(UniverseControllerContext{
            .database = *context.database,
            .gameStatesProvider = *context.states.gameStatesProvider,
            .timeProvider = *context.time.timeProvider,
            .currencyController = *context.economy.currencyController,
            .vipController = *context.store.vipController,
            .spawnCoordinateProvider = *spawnArea,
            .random = random,
            .windows = context.world.worldWindows,
            .unitAIFactory = context.level.unitAIFactory,
            .tutorial = context.tutorial.tutorialMoments,
        });
    spdlog::info("Universe of {} planets, selected {}",
                 context.world.universeController->Planets().size(),
                 context.world.universeController->SelectedPlanetId());
}

void CreateUserFlow(StartUpContext& context) {
    context.world.userFlowController = &context.owned.Make<UserFlowController>(
        *context.states.userFlowStatesProvider, *context.states.userFlowStatesProvider,
        *context.world.universeController, context.database->PlanetsData());
    context.world.userFlowController->Initialize();
}

void SendFirstDayReturn(StartUpContext& context) {
    const DateTime firstEnter = context.states.userFlowStatesProvider->States().FirstEnterTime();
    // The comparison is strict: exactly 24 hours after the first entry sends nothing, one second
    // more makes the attempt.
    if (context.time.timeProvider->Time() - firstEnter > TimeSpan::FromDays(1))
        context.world.userFlowController->TrySendRetentionFirstDayUserFlowEvent();
}

void ConnectWorldToLevelScene(StartUpContext& context) {
    if (context.level.levelScene != nullptr)
        context.world.universeController->ConnectLevelSceneView(*context.level.levelScene);
    // Time away is only the time after the saved clock.
    const DateTime saved = context.states.gameStatesProvider->States().LastIngameTime();
    // With a saved clock of 10:00 and a world time of 12:30, the span passed on is two and a half
    // hours. Without a world time, or with one at or before the saved clock, nothing is offered,
    // so the span is always positive.
    if (context.time.worldTime.has_value() && *context.time.worldTime > saved)
        context.world.universeController->TryShowPiggyBank(*context.time.worldTime - saved);
}

}  // namespace game
