#pragma once

#include <string>
#include <vector>

#include "game/data/EraData.h"
#include "game/data/StringMap.h"
#include "game/economy/IUnitIncomeProvider.h"
#include "game/economy/IVipStateReadOnly.h"
#include "game/foundation/BigInteger.h"

namespace game {

// A planet's creature income for the piggy bank, which pays for time away: the base income of
// the creature's global index with the planet's multiplier and VIP, but no booster (the piggy
// bank pays the boosted seconds itself).
class PiggyBankUnitIncomeProvider final : public IUnitIncomeProvider {
public:
    // `eras`: the planet's opened eras in the order it opened them.
    PiggyBankUnitIncomeProvider(const std::vector<const EraData*>& eras,
                                const IVipStateReadOnly& vipController,
                                BigInteger planetIncomeModificator);

    CurrencyValue GetUnitMoneyIncome(const std::string& unitId) const override;
    // The creature's position across the eras' creature lists; their total length when absent.
    int GetGlobalUnitIndex(const std::string& unitId) const;

private:
    StringMap<int> globalUnitIndices;  // the first place of each creature across the eras
    int planetUnitsCount = 0;
    const IVipStateReadOnly& vipController;
    BigInteger planetIncomeModificator;
};

}  // namespace game
