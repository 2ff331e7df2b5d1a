/*
 * Numbers the planet's creatures once, at construction, and prices their income from that number
 * on request. Eras opened later are not seen, so a new provider is needed after the era list
 * changes. VIP is read on each call and follows the subscription.
 */
#include "game/economy/PiggyBankUnitIncomeProvider.h"

#include <utility>

#include "game/economy/FormulaUtils.h"

namespace game {

PiggyBankUnitIncomeProvider::PiggyBankUnitIncomeProvider(const std::vector<const EraData*>& eras,
                                                         const IVipStateReadOnly& vipController,
                                                         BigInteger planetIncomeModificator)
    : vipController(vipController), planetIncomeModificator(std::move(planetIncomeModificator)) {
    for (const EraData* era : eras) {
        for (const std::string& unitId : era->UnitDataIds()) {
            // A repeated creature keeps its first index but still uses up a place: lists A, B and
            // B, C give A 0, B 1, C 3 and a total of 4.
            globalUnitIndices.try_emplace(unitId, planetUnitsCount);
            ++planetUnitsCount;
        }
    }
}

CurrencyValue PiggyBankUnitIncomeProvider::GetUnitMoneyIncome(const std::string& unitId) const {
    CurrencyValue income =
        FormulaUtils::GetUnitMoneyIncome(GetGlobalUnitIndex(unitId), planetIncomeModificator);
    if (vipController.IsSubscribed().Value()) {
        income.Value *= BigInteger(vipController.VipData().SoftCurrencyRate());
    }
    return income;
}

int PiggyBankUnitIncomeProvider::GetGlobalUnitIndex(const std::string& unitId) const {
    const auto found = globalUnitIndices.find(unitId);
    // An unknown creature is thus paid as if it came right after the last one.
    return found == globalUnitIndices.end() ? planetUnitsCount : found->second;
}

}  // namespace game
