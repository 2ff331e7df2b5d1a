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
    context.rouletteSounds =
        &context.owned.Make<RouletteSounds>(*context.audioManager, context.app.GetResources());
    context.rouletteWindowController =
        &context.owned.Make<RouletteWindowController>(RouletteWindowController::Services{
            .rouletteData = context.database->RouletteData(),
            .unitsData = context.database->UnitsData(),
            .guiController = *context.guiController,
            .planetProvider = *context.universeController,
            .currencyController = *context.currencyController,
            .rewardApplier = *context.universeController,
            .gameStatesSaver = *context.gameStatesProvider,
            .timeProvider = *context.timeProvider,
            .cancelStack = context.inputController->CancelStack(),
            .random = *context.random,
            .resources = context.app.GetResources(),
            .sounds = context.rouletteSounds,
            .vibration = context.vibrationController,
            .spinMasterOffer = context.spinMasterOfferHook,
            .spinTutorial = context.tutorialMoments,
        });
    context.guiController->SetRouletteWindowController(context.rouletteWindowController);
}

}  // namespace game
