#pragma once

#include <array>

#include "game/data/BoosterData.h"
#include "game/data/BoosterTypes.h"

namespace game {

// One BoosterData for each of the four booster types.
class BoostersData final {
public:
    // In type order: x2 income, x4 income, birth rate, sale.
    BoostersData(BoosterData softCurrencyIncomeX2, BoosterData softCurrencyIncomeX4,
                 BoosterData birthrateX2, BoosterData creaturesSale);

    // Throws MissingKeyError for a value outside the four types.
    const BoosterData& GetBoosterData(BoosterTypes boosterType) const;

private:
    std::array<BoosterData, 4> boosterDatas;  // by type value
};

}  // namespace game
