/*
 * Checks that income sums over a planet's eras by creature record, using a fixed table of incomes
 * per id so that each expected total can be added up by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/economy/CurrencyIncomeCalculator.h"

namespace game {
namespace {

class TableIncome final : public IUnitIncomeProvider {
public:
    CurrencyValue GetUnitMoneyIncome(const std::string& unitId) const override {
        // at() throws on an id outside the table, so a mistyped creature id fails the test instead
        // of earning nothing.
        return {CurrencyKeys::Soft, BigInteger(incomes.at(unitId))};
    }

    // The incomes are different powers of ten, so a wrong total shows which creature was missed or
    // counted twice: 12 is two a0 and one a1.
    std::map<std::string, int> incomes = {{"a0", 1}, {"a1", 10}, {"b0", 100}, {"b1", 1000}};
};

TEST(CurrencyIncomeCalculatorTest, EverySavedCreatureCountsOnceAndEggsEarnNothing) {
    PlanetState planet("planet");
    EraState& first = planet.AddEraState("era_a");
    first.AddUnitState("a0");
    first.AddUnitState("a0");
    first.AddUnitState("a1").SetInBox(true);  // boxed creatures earn too
    first.AddEggState();
    EraState& second = planet.AddEraState("era_b");
    second.AddUnitState("b1").Count().SetValue(3);  // a stack counts once
    second.AddEggState();
    planet.AddEraState("era_empty");
    const TableIncome income;

    EXPECT_EQ(CurrencyIncomeCalculator::GetEraIncome(first, income), BigInteger(12));
    EXPECT_EQ(CurrencyIncomeCalculator::GetEraIncome(second, income), BigInteger(1000));
    EXPECT_EQ(CurrencyIncomeCalculator::GetPlanetIncome(planet, income), BigInteger(1012));
    EXPECT_EQ(CurrencyIncomeCalculator::GetMoneyIncome(planet, income), BigInteger(1012));
    EXPECT_EQ(CurrencyIncomeCalculator::GetPlanetIncome(PlanetState("bare"), income),
              BigInteger(0));
}

}  // namespace
}  // namespace game
