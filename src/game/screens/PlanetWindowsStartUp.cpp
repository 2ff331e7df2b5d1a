/*
 * Creates the planet windows during start-up and connects them to the window facade and the
 * tutorial. The new object is owned by the context, which also keeps a plain pointer to it for
 * later steps.
 */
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
    // Without a universe or an input controller nothing is made, and the facade is given no planet
    // windows.
    if (context.world.universeController == nullptr || context.level.inputController == nullptr)
        return;
    // The era-full opener and the missions manager are passed as the pointers stand now, so steps
    // that create them must run earlier.
    context.screens.planetWindows = &context.owned.Make<PlanetWindows>(
        *context.gui.guiController, *context.database, *context.world.universeController,
        *context.economy.currencyController, *context.states.gameStatesProvider,
        context.level.inputController->CancelStack(), context.screens.eraFullWindowOpener,
        context.missions.missionsManager);
    context.gui.guiController->SetPlanetWindows(context.screens.planetWindows);
    // The tutorial pointer is also read at this moment; only the creatures shop and the universe
    // map receive it.
    context.screens.planetWindows->CreaturesWindow().SetTutorial(context.tutorial.tutorialMoments);
    context.screens.planetWindows->UniverseWindow().SetTutorial(context.tutorial.tutorialMoments);
}

}  // namespace game
