#pragma once

#include <stdexcept>

#include "game/foundation/BigInteger.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// A price or income formula whose single-precision arithmetic left the float range for the
// given creature index. The authored creature lists must stay below that index.
class FormulaOverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// The base formulas of every creature price and income, from the creature's global index on
// its planet. The float parts run in single precision in the written order, as the balance was
// tuned with exactly these numbers; a float becomes a BigInteger by dropping its fraction.
// A result that overflows the float range is refused: an error is logged and
// FormulaOverflowError thrown, rather than a wrong price being shown or charged.
class FormulaUtils final {
public:
    FormulaUtils() = delete;

    // Soft: BigInteger(2.79^unitIndex * BuyedCountFactor(buyedCount) * increase) * planet.
    static CurrencyValue GetUnitSoftPrice(int unitIndex, int buyedCount,
                                          const BigInteger& planetPriceModificator,
                                          float unitBuyPriceIncreaseModificator);
    // 1.0 for none, 1.2 for 1-4, 2.0 for 5-7, 3.0 for 8-9, 4.0 for 10, then buyedCount - 7.
    static float BuyedCountFactor(int buyedCount);
    // Hard: 1, 1, 2, 2, 3, 3, ... for unitIndex 0, 1, 2, 3, 4, 5, ...
    static CurrencyValue GetUnitHardPrice(int unitIndex);
    // BigInteger(2^unitIndex as a float) * planetModificator.
    static BigInteger GetIncomeValue(int unitIndex, const BigInteger& planetModificator);
    // Soft income per second; the same base as the tap income.
    static CurrencyValue GetUnitMoneyIncome(int unitIndex, const BigInteger& planetModificator);
    static CurrencyValue GetUnitTapMoneyIncome(int unitIndex, const BigInteger& planetModificator);
};

}  // namespace game
