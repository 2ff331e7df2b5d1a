/*
 * Builds the mission objects in two steps and publishes them through the shared start-up context.
 * CreateMissions makes the reward converter, the mission controller and the manager;
 * OpenMissionWindows then makes the presenter and the window controllers from those results. The
 * second step dereferences handles the first one fills, so it has to run later.
 */
#include "game/missions/MissionsStartUp.h"

#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyFormater.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionInfoWindowController.h"
#include "game/missions/MissionRewardPresenter.h"
#include "game/missions/MissionRewardWindowController.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/SelectMissionWindowController.h"
#include "game/services/MobileNotificationsManager.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/PossibleRewardToRewardConverter.h"
#include "game/world/UniverseController.h"

namespace game {

void CreateMissions(StartUpContext& context) {
    // Stored in the context as well as passed on: the mission controller below and the reward
    // presenter in OpenMissionWindows share this one converter, so previews and claims convert
    // alike.
    context.world.possibleRewardConverter =
        &context.owned.Make<PossibleRewardToRewardConverter>(*context.economy.currencyController);
    // One universe controller serves as both reward applier and planet provider, and one missions
    // states provider fills two slots as well.
    context.missions.missionController =
        &context.owned.Make<MissionController>(MissionController::Services{
            .timeProvider = *context.time.timeProvider,
            .converter = *context.world.possibleRewardConverter,
            .rewardApplier = *context.world.universeController,
            .planetProvider = *context.world.universeController,
            .gameStatesSaver = *context.states.gameStatesProvider,
            .missionsStatesProvider = *context.states.missionsStatesProvider,
            .missionsStates = *context.states.missionsStatesProvider,
            .missionsData = context.database->MissionsData(),
        });
    // Loads the saved missions before the manager is made, so the manager's own Initialize already
    // finds the controller's state in place.
    context.missions.missionController->Initialize();
    // The last three services are passed as pointers and may be null, which turns that feature
    // off. The others are dereferenced here, so their handles must be set by now.
    context.missions.missionsManager =
        &context.owned.Make<MissionsManager>(MissionsManager::Services{
            .missionController = *context.missions.missionController,
            .missionsData = context.database->MissionsData(),
            .planetProvider = *context.world.universeController,
            .guiController = *context.gui.guiController,
            .timeProvider = *context.time.timeProvider,
            .adsController = context.ads.adsController,
            .startMissionTutorial = context.tutorial.tutorialMoments,
            .notificationsManager = context.services.notificationsManager,
        });
    context.missions.missionsManager->Initialize();
    // Position in this list is the update order, so the manager steps after whatever was pushed
    // earlier.
    context.updatables.push_back(context.missions.missionsManager);
    context.gui.guiController->SetMissionsManager(context.missions.missionsManager);
}

void OpenMissionWindows(StartUpContext& context) {
    context.missions.missionRewardPresenter = &context.owned.Make<MissionRewardPresenter>(
        context.database->CurrencyDatas(), *context.economy.currencyFormater,
        *context.world.possibleRewardConverter, *context.world.universeController);
    CallbackStack& cancelStack = context.level.inputController->CancelStack();
    GuiController& facade = *context.gui.guiController;
    // The facade takes ownership of the window controller, while the controller keeps a reference
    // to the manager's time-left property. The manager must therefore outlive the window
    // controller.
    facade.SetMissionInfoWindowController(std::make_unique<MissionInfoWindowController>(
        cancelStack, MissionInfoWindowController::Services{
                         .timeProvider = *context.time.timeProvider,
                         .missionsData = context.database->MissionsData(),
                         .rewardPresenter = *context.missions.missionRewardPresenter,
                         .missionTimeLeft = context.missions.missionsManager->MissionTimeLeft(),
                         .adsController = context.ads.adsController,
                     }));
    // This controller and the next one need no clock or mission state, just the cancel stack and
    // the presenter shared by all three windows.
    facade.SetSelectMissionWindowController(std::make_unique<SelectMissionWindowController>(
        cancelStack, *context.missions.missionRewardPresenter));
    facade.SetMissionRewardWindowController(std::make_unique<MissionRewardWindowController>(
        cancelStack, *context.missions.missionRewardPresenter));
}

}  // namespace game
