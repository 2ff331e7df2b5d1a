#pragma once

#include <string>

#include "game/economy/IUnitIncomeProvider.h"

namespace game {

// Every price and income of a planet's creatures, with the planet's multipliers, VIP, the
// boosters and the tap critical chance applied (the planet implements it).
class IUnitPriceProvider : public IUnitIncomeProvider {
public:
    virtual CurrencyValue GetUnitSoftPrice(const std::string& unitId) const = 0;
    virtual CurrencyValue GetUnitHardPrice(const std::string& unitId) const = 0;
    // Draws the tap critical rate: two taps on the same creature may pay differently.
    virtual CurrencyValue GetUnitTapMoneyIncome(const std::string& unitId) const = 0;
};

}  // namespace game
