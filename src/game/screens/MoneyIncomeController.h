#pragma once

#include "game/gui/WindowControllerValueBase.h"
#include "game/screens/MoneyIncomeModel.h"
#include "game/screens/MoneyIncomeView.h"
#include "game/world/IMoneyIncomeShower.h"

namespace game {

// Drives the income panel: each tap income of a creature floats up from where it was earned.
class MoneyIncomeController final
    : public WindowControllerValueBase<MoneyIncomeModel, MoneyIncomeView>,
      public IMoneyIncomeShower {
public:
    // `position` is a world point above the creature; nothing without a panel.
    void MoneyIncome(engine::Vector2 position, const CurrencyValue& value);
    void MoneyIncome(const CurrencyValue& amount, engine::Vector2 worldPosition) override {
        MoneyIncome(worldPosition, amount);
    }
};

}  // namespace game
