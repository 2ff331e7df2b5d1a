/*
 * Passes an income on to the view, or drops it without one.
 */
#include "game/screens/MoneyIncomeController.h"

namespace game {

void MoneyIncomeController::MoneyIncome(engine::Vector2 position, const CurrencyValue& value) {
    if (MoneyIncomeView* view = View()) view->MoneyIncome(position, value);
}

}  // namespace game
