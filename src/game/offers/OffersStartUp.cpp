/*
 * Builds the timed offers in two steps that share the StartUpContext. CreateOffers makes the
 * offers controller and the two objects that start offers; OpenOfferWindows then makes the dialogs
 * and the era panel icons over that same controller. The context's owned store makes each object,
 * and the handles only point at them. CreateOffers has to run first, because OpenOfferWindows
 * dereferences offersController.
 */
#include "game/offers/OffersStartUp.h"

#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/data/SpinMasterOfferData.h"
#include "game/economy/CurrencyController.h"
#include "game/gui/GuiController.h"
#include "game/level/InputController.h"
#include "game/offers/EraPanelOfferIcons.h"
#include "game/offers/OfferWindows.h"
#include "game/offers/OffersController.h"
#include "game/offers/SpinMasterOfferHook.h"
#include "game/offers/SpinMasterOfferWindowController.h"
#include "game/offers/UnitLevelOffers.h"
#include "game/screens/EraPanelController.h"
#include "game/states/GameStates.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/store/PurchaseManager.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/world/UniverseController.h"

namespace game {

void CreateOffers(StartUpContext& context) {
    Database& database = *context.database;
    // The purchase manager is passed twice because it fills two roles here, products provider and
    // purchase initiater.
    context.offers.offersController = &context.owned.Make<OffersController>(
        database.OffersData(), context.states.gameStatesProvider->States(),
        *context.time.timeProvider, *context.store.purchaseManager, *context.store.purchaseManager,
        context.SharedRandom());
    OffersController& offers = *context.offers.offersController;
    // Saved offers are put back in the running list before the first UpdateProcess looks for
    // expired ones and before anything can start new offers.
    offers.Initialize();
    context.updatables.push_back(&offers);

    context.offers.unitLevelOffers = &context.owned.Make<UnitLevelOffers>(
        offers, *context.gui.guiController, *context.states.gameStatesProvider,
        context.routineHost);
    context.world.worldWindows.unitLevelOffers = context.offers.unitLevelOffers;
    context.offers.spinMasterOfferHook = &context.owned.Make<SpinMasterOfferHook>(
        offers, *context.gui.guiController, *context.states.gameStatesProvider,
        *context.time.timeProvider);
}

void OpenOfferWindows(StartUpContext& context) {
    Database& database = *context.database;
    // Designated initialisers have to keep the member order of Services, and a reference member
    // left out here doesn't compile.
    context.offers.offerWindows = &context.owned.Make<OfferWindows>(OfferWindows::Services{
        .guiController = *context.gui.guiController,
        .cancelStack = context.level.inputController->CancelStack(),
        .timeProvider = *context.time.timeProvider,
        .purchaseInitiater = *context.store.purchaseManager,
        .offersController = *context.offers.offersController,
        .currencyDatas = database.CurrencyDatas(),
        .currencyController = *context.economy.currencyController,
        .gameStatesSaver = *context.states.gameStatesProvider,
        .advertisementsSwitch = *context.store.advertisementsSwitch,
        .unitsData = database.UnitsData(),
        .universe = *context.world.universeController,
    });
    // The dialogs need the GUI controller to be built, so it learns of them only afterwards,
    // through this setter.
    context.gui.guiController->SetOfferWindows(context.offers.offerWindows);
    // A spin master bought before: the authored cap is raised again for this run.
    OffersController& offers = *context.offers.offersController;
    // The spin master's controller does the raising, so this check has to follow the making of the
    // windows.
    if (offers.OfferWasBuyed(offers.GetSpinMasterOfferData().Id()))
        context.offers.offerWindows->SpinMaster().RaiseSpinCapOnce(offers.GetSpinMasterOfferData());
    context.offers.eraPanelOfferIcons = &context.owned.Make<EraPanelOfferIcons>(
        *context.offers.offersController, *context.gui.guiController, database.UnitsData(),
        *context.time.timeProvider);
    context.screens.eraPanelController->AttachOfferIcons(*context.offers.eraPanelOfferIcons);
}

}  // namespace game
