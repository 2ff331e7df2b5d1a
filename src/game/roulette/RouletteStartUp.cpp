/*
 * Builds the slot machine's sounds and window controller from what earlier start-up steps left in
 * the context, then hands the controller to the GUI controller. The ownership stack owns both
 * objects, and the roulette handles only point at them.
 */
#include "game/roulette/RouletteStartUp.h"

#include "engine/app/App.h"
#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/foundation/Random.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/offers/SpinMasterOfferHook.h"
#include "game/roulette/RouletteSounds.h"
#include "game/roulette/RouletteWindowController.h"
#include "game/services/AudioManager.h"
#include "game/services/VibrationController.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/tutorial/TutorialMoments.h"
#include "game/world/UniverseController.h"

namespace game {

void CreateRouletteWindow(StartUpContext& context) {
    // Made first because the controller takes this pointer below. A missing clip throws here,
    // before any controller exists.
    context.roulette.rouletteSounds = &context.owned.Make<RouletteSounds>(
        *context.services.audioManager, context.app.GetResources());
    // Everything dereferenced here must already be set, while the last four entries pass on the
    // context's pointers unchecked. The universe controller fills two roles, so rewards go to the
    // same universe that supplies the planet. Designated initialisers must keep the order in which
    // Services declares its members.
    context.roulette.rouletteWindowController =
        &context.owned.Make<RouletteWindowController>(RouletteWindowController::Services{
            .rouletteData = context.database->RouletteData(),
            .unitsData = context.database->UnitsData(),
            .guiController = *context.gui.guiController,
            .planetProvider = *context.world.universeController,
            .currencyController = *context.economy.currencyController,
            .rewardApplier = *context.world.universeController,
            .gameStatesSaver = *context.states.gameStatesProvider,
            .timeProvider = *context.time.timeProvider,
            .cancelStack = context.level.inputController->CancelStack(),
            .random = *context.random,
            .resources = context.app.GetResources(),
            .sounds = context.roulette.rouletteSounds,
            .vibration = context.services.vibrationController,
            .spinMasterOffer = context.offers.spinMasterOfferHook,
            .spinTutorial = context.tutorial.tutorialMoments,
        });
    // Comes last, so the window facade gets a fully built controller.
    context.gui.guiController->SetRouletteWindowController(
        context.roulette.rouletteWindowController);
}

}  // namespace game
