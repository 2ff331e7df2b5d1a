/*
 * Pins the creature price and income formulas to exact values, including the places where single
 * precision shows in the result. Soft prices grow as powers of 2.79 and incomes as powers of two.
 * Both powers are computed as floats and turned into a BigInteger before the planet multiplier
 * applies, so the float range limits the index but not the multiplier. The last test covers the
 * indexes past that limit.
 */
#include <gtest/gtest.h>

#include "engine/core/ScopedLogCapture.h"
#include "game/economy/FormulaUtils.h"

namespace game {
namespace {

TEST(FormulaUtilsTest, SoftPriceTruncatesTheSinglePrecisionProductBeforeThePlanetMultiplier) {
    struct Case {
        int index;
        int buyed;
        int planet;
        float increase;
        const char* price;
    };
    // The product is power * purchase factor * increase, cut to a whole number and then multiplied
    // by the planet. Index 2 gives 7.7841, cut to 7, so a planet of 1000 makes 7000 and not 7784.
    // Large results carry float rounding, so reordering the multiplications or moving to double
    // can change the expected digits.
    const Case cases[] = {
        {0, 0, 1, 1.0f, "1"},
        {0, 1, 1, 1.0f, "1"},            // BigInteger(1.2)
        {2, 0, 1, 1.0f, "7"},            // 2.79^2 = 7.7841
        {2, 0, 1000, 1.0f, "7000"},      // the fraction is gone before the planet multiplies
        {10, 8, 1, 1.0f, "85736"},       // 28578.668 * 3
        {12, 12, 1, 1.0f, "1112296"},    // factor 12 - 7 = 5
        {20, 1, 1, 1.5f, "1470132480"},  // factor 1.2f * 1.5f in single precision
        {86, 0, 1, 1.0f, "209875133758358981900664807138984460288"},  // the last finite power
    };
    for (const Case& c : cases) {
        const CurrencyValue price =
            FormulaUtils::GetUnitSoftPrice(c.index, c.buyed, BigInteger(c.planet), c.increase);
        EXPECT_EQ(price.Currency, CurrencyKeys::Soft);
        EXPECT_EQ(price.Value.ToString(), c.price) << "index " << c.index << ", bought " << c.buyed;
    }
}

TEST(FormulaUtilsTest, BuyedCountFactorFollowsItsSteps) {
    struct Case {
        int buyed;
        float factor;
    };
    // The first and last counts of the middle steps are listed, because an off-by-one would show
    // there. From 12 on the factor is the count less 7, so 40 gives 33; zero and negative counts
    // give 1.
    const Case cases[] = {{-3, 1.0f}, {0, 1.0f}, {1, 1.2f},  {4, 1.2f},  {5, 2.0f},  {7, 2.0f},
                          {8, 3.0f},  {9, 3.0f}, {10, 4.0f}, {11, 4.0f}, {12, 5.0f}, {40, 33.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(FormulaUtils::BuyedCountFactor(c.buyed), c.factor) << c.buyed;
}

TEST(FormulaUtilsTest, HardPriceRisesEveryOtherIndex) {
    // The price is 1 plus half the index, rounded down: index 5 gives 1 + 2 = 3.
    const int expected[] = {1, 1, 2, 2, 3, 3, 4};
    for (int index = 0; index < 7; ++index) {
        const CurrencyValue price = FormulaUtils::GetUnitHardPrice(index);
        EXPECT_EQ(price.Currency, CurrencyKeys::Hard);
        EXPECT_EQ(price.Value, BigInteger(expected[index])) << "index " << index;
    }
}

TEST(FormulaUtilsTest, IncomeIsTwoToTheIndexTimesThePlanet) {
    struct Case {
        int index;
        const char* planet;
        const char* income;
    };
    // 2^10 * 3 = 3072. The third row needs more digits than a float holds, so the planet must
    // multiply as a BigInteger; 2^127 is the last power of two that a float can hold.
    const Case cases[] = {
        {0, "1", "1"},
        {10, "3", "3072"},
        {16, "1000000000000000000000", "65536000000000000000000000"},
        {127, "1", "170141183460469231731687303715884105728"},
    };
    for (const Case& c : cases) {
        const BigInteger planet = BigInteger::Parse(c.planet);
        EXPECT_EQ(FormulaUtils::GetIncomeValue(c.index, planet).ToString(), c.income) << c.index;
        const CurrencyValue perSecond = FormulaUtils::GetUnitMoneyIncome(c.index, planet);
        const CurrencyValue perTap = FormulaUtils::GetUnitTapMoneyIncome(c.index, planet);
        EXPECT_EQ(perSecond.Currency, CurrencyKeys::Soft);
        // Before any tap rate, critical draw or booster, a tap earns the same as one second.
        EXPECT_EQ(perSecond, perTap) << c.index;
        EXPECT_EQ(perSecond.Value.ToString(), c.income) << c.index;
    }
}

TEST(FormulaUtilsTest, AnIndexBeyondTheFloatRangeIsRefusedWithALoggedError) {
    // The capture has to exist before the first refused call, or that call's message would be
    // missed.
    engine::ScopedLogCapture log;
    EXPECT_THROW(FormulaUtils::GetUnitSoftPrice(87, 0, BigInteger(1), 1.0f), FormulaOverflowError);
    EXPECT_TRUE(log.Contains(spdlog::level::err,
                             "The soft price of unit index 87 is beyond the float range"));
    // A finite power can still overflow once the purchase factor multiplies it.
    EXPECT_THROW(FormulaUtils::GetUnitSoftPrice(86, 5, BigInteger(1), 1.0f), FormulaOverflowError);
    // 2^128 is the first power past the float range, so 128 is the lowest index refused for
    // income.
    EXPECT_THROW(FormulaUtils::GetIncomeValue(128, BigInteger(1)), FormulaOverflowError);
    EXPECT_THROW(FormulaUtils::GetUnitMoneyIncome(500, BigInteger(1)), FormulaOverflowError);
    EXPECT_TRUE(
        log.Contains(spdlog::level::err, "The income of unit index 128 is beyond the float range"));
}

}  // namespace
}  // namespace game
