#pragma once

#include "game/data/PlanetData.h"
#include "game/data/UnitTapCriticalData.h"
#include "game/economy/IVipStateReadOnly.h"
#include "game/foundation/CurrencyValue.h"
#include "game/foundation/Random.h"

namespace game {

class IBoosterControllersProvider;

// A planet's creature prices and incomes by global index: the base formulas with the planet's
// multipliers, the creature sale, VIP, the income boosters and the tap critical rate applied in
// the game's order. The planet controller answers its price provider with these.
class PlanetUnitFormulas final {
public:
    PlanetUnitFormulas() = delete;

    // 4 while the x4 income booster runs, else 2 while the x2 one runs, else 1: the two boosters
    // never combine.
    static int GetBoosterModificator(const IBoosterControllersProvider& boosters);
    // The VIP income multiplier while subscribed, else 1.
    static int GetVipRate(const IVipStateReadOnly& vip);

    // The base soft price, times 75 / 100 (integer division) while the creature sale runs.
    static CurrencyValue GetUnitSoftPrice(int unitIndex, int buyedCount, const PlanetData& planet,
                                          const IBoosterControllersProvider& boosters);
    // The base hard price, times 75 / 100 while the sale runs, and never below 1.
    static CurrencyValue GetUnitHardPrice(int unitIndex,
                                          const IBoosterControllersProvider& boosters);
    // Per second: the base income times VIP times the booster multiplier.
    static CurrencyValue GetUnitMoneyIncome(int unitIndex, const PlanetData& planet,
                                            const IVipStateReadOnly& vip,
                                            const IBoosterControllersProvider& boosters);
    // Per tap: the base income times the planet's tap rate, VIP, a freshly drawn critical rate
    // and the booster multiplier.
    static CurrencyValue GetUnitTapMoneyIncome(int unitIndex, const PlanetData& planet,
                                               const IVipStateReadOnly& vip,
                                               const IBoosterControllersProvider& boosters,
                                               const UnitTapCriticalData& critical, Random& random);
};

}  // namespace game
