/*
 * Builds the amount formatter, the balances and the income routine inside the start-up's ownership
 * stack and stores plain pointers to them in the economy handles. CreateCurrencyController has to
 * run before StartIncome, which dereferences the controller pointer that the former stores.
 */
#include "game/economy/EconomyStartUp.h"

#include "game/app/StartUpBasics.h"
#include "game/data/Database.h"
#include "game/economy/CurrencyController.h"
#include "game/economy/CurrencyControllerUpdater.h"
#include "game/economy/CurrencyFormater.h"
#include "game/economy/EconomyHandles.h"
#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/StatesHandles.h"
#include "game/time/LastIngameTimeProvider.h"
#include "game/time/TimeHandles.h"

namespace game {

void CreateCurrencyFormater(StartUpBasics& basics, EconomyHandles& economy) {
    economy.currencyFormater = &basics.owned.Make<CurrencyFormater>();
}

void CreateCurrencyController(StartUpBasics& basics, const StatesHandles& states,
                              const TimeHandles& time, EconomyHandles& economy) {
    // Dereferences the states provider here and the time provider just below, so both handles must
    // be filled before this step.
    GameStates& gameStates = states.gameStatesProvider->States();
    economy.currencyController = &basics.owned.Make<CurrencyController>(
        basics.database->CurrencyDatas(), gameStates.GetCurrencyStates(),
        *states.gameStatesProvider, *time.timeProvider, gameStates);
}

void StartIncome(StartUpBasics& basics, const TimeHandles& time, EconomyHandles& economy) {
    economy.currencyControllerUpdater = &basics.owned.Make<CurrencyControllerUpdater>(
        basics.routineHost, *economy.currencyController, *time.timeProvider);
    economy.currencyControllerUpdater->Start();
}

}  // namespace game
