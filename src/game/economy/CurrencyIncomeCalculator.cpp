/*
 * Adds up creature incomes in two nested passes, eras within a planet and creatures within an era,
 * asking the given provider for each figure. Multipliers are the provider's choice, so the same
 * walk serves incomes with or without boosters.
 */
#include "game/economy/CurrencyIncomeCalculator.h"

#include <memory>

namespace game {

BigInteger CurrencyIncomeCalculator::GetMoneyIncome(const PlanetState& planetState,
                                                    const IUnitIncomeProvider& unitIncomeProvider) {
    return GetPlanetIncome(planetState, unitIncomeProvider);
}

BigInteger CurrencyIncomeCalculator::GetPlanetIncome(
    const PlanetState& planetState, const IUnitIncomeProvider& unitIncomeProvider) {
    BigInteger income;
    for (const std::unique_ptr<EraState>& eraState : planetState.EraStates()) {
        income += GetEraIncome(*eraState, unitIncomeProvider);
    }
    return income;
}

BigInteger CurrencyIncomeCalculator::GetEraIncome(const EraState& eraState,
                                                  const IUnitIncomeProvider& unitIncomeProvider) {
    BigInteger income;
    for (const std::unique_ptr<UnitState>& unitState : eraState.UnitStates()) {
        // Only the amount is added and the currency key is dropped, so the provider must answer in
        // one currency.
        income += unitIncomeProvider.GetUnitMoneyIncome(unitState->DataId()).Value;
    }
    return income;
}

}  // namespace game
