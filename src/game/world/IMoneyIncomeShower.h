#pragma once

#include "engine/core/Vector2.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// The floating income texts over the field: an amount rising from a touched creature.
class IMoneyIncomeShower {
public:
    virtual ~IMoneyIncomeShower() = default;

    virtual void MoneyIncome(const CurrencyValue& amount, engine::Vector2 worldPosition) = 0;
};

}  // namespace game
