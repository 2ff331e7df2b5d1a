#include "game/screens/PlanetWindowsStartUp.h"

#include "game/app/StartUpContext.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/missions/MissionsManager.h"
#include "game/screens/EraFullWindowOpener.h"
#include "game/screens/PlanetWindows.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/UniverseController.h"

namespace game {

void CreatePlanetWindows(StartUpContext& context) {
    if (context.universeController == nullptr || context.inputController == nullptr) return;
    context.planetWindows = &context.owned.Make<PlanetWindows>(
        *context.guiController, *context.database, *context.universeController,
        *context.currencyController, *context.gameStatesProvider,
        context.inputController->CancelStack(), context.eraFullWindowOpener,
        context.missionsManager);
    context.guiController->SetPlanetWindows(context.planetWindows);
    context.planetWindows->CreaturesWindow().SetTutorial(context.tutorialMoments);
    context.planetWindows->UniverseWindow().SetTutorial(context.tutorialMoments);
}

}  // namespace game
