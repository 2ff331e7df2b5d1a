/*
 * Turns the base formulas' prices and incomes into the ones in force at the moment of the call,
 * reading the boosters and VIP anew instead of keeping them. Prices pass through ApplySale, while
 * incomes are multiplied by the VIP and booster rates, so a result kept by a caller goes out of
 * date when a booster starts or ends.
 */
#include "game/economy/PlanetUnitFormulas.h"

#include <algorithm>

#include "game/economy/FormulaUtils.h"
#include "game/economy/IBoosterControllersProvider.h"

namespace game {

namespace {

bool Runs(const IBoosterControllersProvider& boosters, BoosterTypes type) {
    return boosters.GetBoosterController(type).TimeLeftMoreThenZero();
}

// The creature sale takes a quarter off, rounding down.
void ApplySale(CurrencyValue& price, const IBoosterControllersProvider& boosters) {
    // Multiplying first matters, as 75 / 100 alone would be zero in integers. A price of 10 gives
    // 750 / 100 = 7, and a price of 1 gives 0.
    if (Runs(boosters, BoosterTypes::CreaturesSale_25)) price.Value = price.Value * 75 / 100;
}

}  // namespace

int PlanetUnitFormulas::GetBoosterModificator(const IBoosterControllersProvider& boosters) {
    // x4 is tested first, so with both running the result is 4, not 2 or 8.
    if (Runs(boosters, BoosterTypes::IncreaseSoftCurrencyIncome_x4)) return 4;
    if (Runs(boosters, BoosterTypes::IncreaseSoftCurrencyIncome_x2)) return 2;
    return 1;
}

int PlanetUnitFormulas::GetVipRate(const IVipStateReadOnly& vip) {
    return vip.IsSubscribed().Value() ? vip.VipData().SoftCurrencyRate() : 1;
}

CurrencyValue PlanetUnitFormulas::GetUnitSoftPrice(int unitIndex, int buyedCount,
                                                   const PlanetData& planet,
                                                   const IBoosterControllersProvider& boosters) {
    CurrencyValue price =
        FormulaUtils::GetUnitSoftPrice(unitIndex, buyedCount, planet.UnitPriceModificator(),
                                       planet.UnitBuyPriceIncreaseModificator());
    ApplySale(price, boosters);
    return price;
}

CurrencyValue PlanetUnitFormulas::GetUnitHardPrice(int unitIndex,
                                                   const IBoosterControllersProvider& boosters) {
    CurrencyValue price = FormulaUtils::GetUnitHardPrice(unitIndex);
    ApplySale(price, boosters);
    // The sale rounds a price of 1 down to 0, which would make the creature free; the floor brings
    // it back to 1. Larger prices are unaffected: 2 becomes 1 and 3 becomes 2 by the division
    // alone.
    price.Value = std::max(price.Value, BigInteger(1));
    return price;
}

CurrencyValue PlanetUnitFormulas::GetUnitMoneyIncome(int unitIndex, const PlanetData& planet,
                                                     const IVipStateReadOnly& vip,
                                                     const IBoosterControllersProvider& boosters) {
    CurrencyValue income =
        FormulaUtils::GetUnitMoneyIncome(unitIndex, planet.UnitIncomeModificator());
    income.Value *= BigInteger(GetVipRate(vip) * GetBoosterModificator(boosters));
    return income;
}

CurrencyValue PlanetUnitFormulas::GetUnitTapMoneyIncome(int unitIndex, const PlanetData& planet,
                                                        const IVipStateReadOnly& vip,
                                                        const IBoosterControllersProvider& boosters,
                                                        const UnitTapCriticalData& critical,
                                                        Random& random) {
    CurrencyValue income =
        FormulaUtils::GetUnitTapMoneyIncome(unitIndex, planet.UnitIncomeModificator());
    income.Value *= BigInteger(planet.TapModificatorRate());
    income.Value *= BigInteger(GetVipRate(vip));
    // The rate is drawn anew in this call, so a second call may give another amount; a caller that
    // both shows and pays an income has to use one result for both.
    income.Value *= BigInteger(critical.DrawRate(random));
    income.Value *= BigInteger(GetBoosterModificator(boosters));
    return income;
}

}  // namespace game
