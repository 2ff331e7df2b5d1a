#include "game/economy/PiggyBankUnitIncomeProvider.h"

#include <utility>

#include "game/economy/FormulaUtils.h"

namespace game {

PiggyBankUnitIncomeProvider::PiggyBankUnitIncomeProvider(std::vector<const EraData*> eras,
                                                         const IVipStateReadOnly& vipController,
                                                         BigInteger planetIncomeModificator)
    : eras(std::move(eras)),
      vipController(vipController),
      planetIncomeModificator(std::move(planetIncomeModificator)) {}

CurrencyValue PiggyBankUnitIncomeProvider::GetUnitMoneyIncome(const std::string& unitId) const {
    CurrencyValue income =
        FormulaUtils::GetUnitMoneyIncome(GetGlobalUnitIndex(unitId), planetIncomeModificator);
    if (vipController.IsSubscribed().Value()) {
        income.Value *= BigInteger(vipController.VipData().SoftCurrencyRate());
    }
    return income;
}

int PiggyBankUnitIncomeProvider::GetGlobalUnitIndex(const std::string& unitId) const {
    int offset = 0;
    for (const EraData* era : eras) {
        const int index = era->GetUnitDataIndex(unitId);
        if (index >= 0) return offset + index;
        offset += static_cast<int>(era->UnitDataIds().size());
    }
    return offset;
}

}  // namespace game
