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
    context.possibleRewardConverter =
        &context.owned.Make<PossibleRewardToRewardConverter>(*context.currencyController);
    context.missionController = &context.owned.Make<MissionController>(MissionController::Services{
        .timeProvider = *context.timeProvider,
        .converter = *context.possibleRewardConverter,
        .rewardApplier = *context.universeController,
        .planetProvider = *context.universeController,
        .gameStatesSaver = *context.gameStatesProvider,
        .missionsStatesProvider = *context.missionsStatesProvider,
        .missionsStates = *context.missionsStatesProvider,
        .missionsData = context.database->MissionsData(),
    });
    context.missionController->Initialize();
    context.missionsManager = &context.owned.Make<MissionsManager>(MissionsManager::Services{
        .missionController = *context.missionController,
        .missionsData = context.database->MissionsData(),
        .planetProvider = *context.universeController,
        .guiController = *context.guiController,
        .timeProvider = *context.timeProvider,
        .adsController = context.adsController,
        .startMissionTutorial = context.tutorialMoments,
        .notificationsManager = context.notificationsManager,
    });
    context.missionsManager->Initialize();
    context.updatables.push_back(context.missionsManager);
    context.guiController->SetMissionsManager(context.missionsManager);
}

void OpenMissionWindows(StartUpContext& context) {
    context.missionRewardPresenter = &context.owned.Make<MissionRewardPresenter>(
        context.database->CurrencyDatas(), *context.currencyFormater,
        *context.possibleRewardConverter, *context.universeController);
    CallbackStack& cancelStack = context.inputController->CancelStack();
    GuiController& facade = *context.guiController;
    facade.SetMissionInfoWindowController(std::make_unique<MissionInfoWindowController>(
        cancelStack, MissionInfoWindowController::Services{
                         .timeProvider = *context.timeProvider,
                         .missionsData = context.database->MissionsData(),
                         .rewardPresenter = *context.missionRewardPresenter,
                         .missionTimeLeft = context.missionsManager->MissionTimeLeft(),
                         .adsController = context.adsController,
                     }));
    facade.SetSelectMissionWindowController(std::make_unique<SelectMissionWindowController>(
        cancelStack, *context.missionRewardPresenter));
    facade.SetMissionRewardWindowController(std::make_unique<MissionRewardWindowController>(
        cancelStack, *context.missionRewardPresenter));
}

}  // namespace game
