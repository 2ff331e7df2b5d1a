#include "game/economy/EconomyStartUp.h"

#include "game/app/StartUpContext.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/economy/CurrencyFormater.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/time/LastIngameTimeProvider.h"

namespace game {

void CreateCurrencyFormater(StartUpContext& context) {
    context.currencyFormater = &context.owned.Make<CurrencyFormater>();
}

void CreateCurrencyController(StartUpContext& context) {
    GameStates& gameStates = context.gameStatesProvider->States();
    context.currencyController = &context.owned.Make<CurrencyController>(
        context.database->CurrencyDatas(), gameStates.GetCurrencyStates(),
        *context.gameStatesProvider, *context.timeProvider, gameStates);
}

void StartIncome(StartUpContext& context) {
    context.currencyControllerUpdater = &context.owned.Make<CurrencyControllerUpdater>(
        context.routineHost, *context.currencyController, *context.timeProvider);
    context.currencyControllerUpdater->Start();
}

}  // namespace game
