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
    context.offersController = &context.owned.Make<OffersController>(
        database.OffersData(), context.gameStatesProvider->States(), *context.timeProvider,
        *context.purchaseManager, *context.purchaseManager, context.SharedRandom());
    OffersController& offers = *context.offersController;
    offers.Initialize();
    context.updatables.push_back(&offers);

    context.unitLevelOffers = &context.owned.Make<UnitLevelOffers>(
        offers, *context.guiController, *context.gameStatesProvider, context.routineHost);
    context.worldWindows.unitLevelOffers = context.unitLevelOffers;
    context.spinMasterOfferHook = &context.owned.Make<SpinMasterOfferHook>(
        offers, *context.guiController, *context.gameStatesProvider, *context.timeProvider);
}

void OpenOfferWindows(StartUpContext& context) {
    Database& database = *context.database;
    context.offerWindows = &context.owned.Make<OfferWindows>(OfferWindows::Services{
        .guiController = *context.guiController,
        .cancelStack = context.inputController->CancelStack(),
        .timeProvider = *context.timeProvider,
        .purchaseInitiater = *context.purchaseManager,
        .offersController = *context.offersController,
        .currencyDatas = database.CurrencyDatas(),
        .currencyController = *context.currencyController,
        .gameStatesSaver = *context.gameStatesProvider,
        .advertisementsSwitch = *context.advertisementsSwitch,
        .unitsData = database.UnitsData(),
        .universe = *context.universeController,
    });
    context.guiController->SetOfferWindows(context.offerWindows);
    // A spin master bought before: the authored cap is raised again for this run.
    OffersController& offers = *context.offersController;
    if (offers.OfferWasBuyed(offers.GetSpinMasterOfferData().Id()))
        context.offerWindows->SpinMaster().RaiseSpinCapOnce(offers.GetSpinMasterOfferData());
    context.eraPanelOfferIcons =
        &context.owned.Make<EraPanelOfferIcons>(*context.offersController, *context.guiController,
                                                database.UnitsData(), *context.timeProvider);
    context.eraPanelController->AttachOfferIcons(*context.eraPanelOfferIcons);
}

}  // namespace game
