/*
 * Computes base prices and incomes that grow exponentially with the creature index. The soft price
 * and the incomes are worked out as a float, pass through TruncateOrRefuse, and only then are
 * multiplied by the planet's BigInteger modifier, so large planet modifiers cannot overflow. The
 * hard price uses integers throughout.
 */
#include "game/economy/FormulaUtils.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr float SoftPriceBase = 2.79f;
constexpr float IncomeBase = 2.0f;

// The float is finite: its integer part. Otherwise the formula is refused.
BigInteger TruncateOrRefuse(float value, const char* formula, int unitIndex) {
    // Infinity and NaN have no integer part, so they must be caught before the conversion.
    if (std::isfinite(value)) return BigInteger::FromFloat(value);
    const std::string message = std::string("The ") + formula + " of unit index " +
                                std::to_string(unitIndex) + " is beyond the float range";
    spdlog::error(message);
    throw FormulaOverflowError(message);
}

}  // namespace

CurrencyValue FormulaUtils::GetUnitSoftPrice(int unitIndex, int buyedCount,
                                             const BigInteger& planetPriceModificator,
                                             float unitBuyPriceIncreaseModificator) {
    const float factor = BuyedCountFactor(buyedCount) * unitBuyPriceIncreaseModificator;
    const float power = std::pow(SoftPriceBase, static_cast<float>(unitIndex));
    const float price = power * factor;
    // The fraction goes before the planet multiplier applies: index 2 with 5 bought and an
    // increase of 1 gives 7.7841 * 2 = 15.57, cut to 15, so a planet modifier of 10 makes 150, not
    // 155.
    return {CurrencyKeys::Soft,
            TruncateOrRefuse(price, "soft price", unitIndex) * planetPriceModificator};
}

float FormulaUtils::BuyedCountFactor(int buyedCount) {
    if (buyedCount <= 0) return 1.0f;
    if (buyedCount <= 4) return 1.2f;
    if (buyedCount <= 7) return 2.0f;
    if (buyedCount <= 9) return 3.0f;
    if (buyedCount == 10) return 4.0f;
    // Continues from the step at 10 without a jump: 11 bought gives 4, 12 gives 5.
    return static_cast<float>(buyedCount - 7);
}

CurrencyValue FormulaUtils::GetUnitHardPrice(int unitIndex) {
    // Widened first so that adding 1 cannot overflow an int. The sum below is half of next,
    // rounded up: index 4 gives next 5 and a price of 2 + 1 = 3.
    const std::int64_t next = static_cast<std::int64_t>(unitIndex) + 1;
    return {CurrencyKeys::Hard, BigInteger(next / 2 + next % 2)};
}

BigInteger FormulaUtils::GetIncomeValue(int unitIndex, const BigInteger& planetModificator) {
    // A float holds 2^127 but not 2^128, so index 127 is the last one that yields an income.
    const float power = std::pow(IncomeBase, static_cast<float>(unitIndex));
    return TruncateOrRefuse(power, "income", unitIndex) * planetModificator;
}

CurrencyValue FormulaUtils::GetUnitMoneyIncome(int unitIndex, const BigInteger& planetModificator) {
    return {CurrencyKeys::Soft, GetIncomeValue(unitIndex, planetModificator)};
}

CurrencyValue FormulaUtils::GetUnitTapMoneyIncome(int unitIndex,
                                                  const BigInteger& planetModificator) {
    return {CurrencyKeys::Soft, GetIncomeValue(unitIndex, planetModificator)};
}

}  // namespace game
