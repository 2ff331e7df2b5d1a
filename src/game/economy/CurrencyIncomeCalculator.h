#pragma once

#include "game/economy/IUnitIncomeProvider.h"
#include "game/foundation/BigInteger.h"
#include "game/states/EraState.h"
#include "game/states/PlanetState.h"

namespace game {

// Sums the soft income per second of a planet's saved creatures. Every saved creature counts
// once: creatures still in their boxes count, a stacked final creature counts once whatever
// its count, and eggs earn nothing.
class CurrencyIncomeCalculator final {
public:
    CurrencyIncomeCalculator() = delete;

    static BigInteger GetMoneyIncome(const PlanetState& planetState,
                                     const IUnitIncomeProvider& unitIncomeProvider);
    static BigInteger GetPlanetIncome(const PlanetState& planetState,
                                      const IUnitIncomeProvider& unitIncomeProvider);
    static BigInteger GetEraIncome(const EraState& eraState,
                                   const IUnitIncomeProvider& unitIncomeProvider);
};

}  // namespace game
