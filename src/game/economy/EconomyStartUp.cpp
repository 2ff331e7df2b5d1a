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
    context.economy.currencyFormater = &context.owned.Make<CurrencyFormater>();
}

void CreateCurrencyController(StartUpContext& context) {
    GameStates& gameStates = context.states.gameStatesProvider->States();
    context.economy.currencyController = &context.owned.Make<CurrencyController>(
        context.database->CurrencyDatas(), gameStates.GetCurrencyStates(),
        *context.states.gameStatesProvider, *context.time.timeProvider, gameStates);
}

void StartIncome(StartUpContext& context) {
    context.economy.currencyControllerUpdater = &context.owned.Make<CurrencyControllerUpdater>(
        context.routineHost, *context.economy.currencyController, *context.time.timeProvider);
    context.economy.currencyControllerUpdater->Start();
}

}  // namespace game
