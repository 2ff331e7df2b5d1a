#pragma once

#include <string>

#include "game/foundation/CurrencyValue.h"

namespace game {

// The soft-currency income per second of one creature of a planet, by the creature's id.
class IUnitIncomeProvider {
public:
    virtual ~IUnitIncomeProvider() = default;

    virtual CurrencyValue GetUnitMoneyIncome(const std::string& unitId) const = 0;
};

}  // namespace game
