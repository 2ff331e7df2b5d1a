/*
 * Keeps the booster data in an array indexed by the enum's numeric value, so a lookup is one range
 * check and one access.
 */
#include "game/data/BoostersData.h"

#include <string>

#include "game/data/MissingKeyError.h"

namespace game {

BoostersData::BoostersData(BoosterData softCurrencyIncomeX2, BoosterData softCurrencyIncomeX4,
                           BoosterData birthrateX2, BoosterData creaturesSale)
    : boosterDatas{std::move(softCurrencyIncomeX2), std::move(softCurrencyIncomeX4),
                   std::move(birthrateX2), std::move(creaturesSale)} {}

const BoosterData& BoostersData::GetBoosterData(BoosterTypes boosterType) const {
    const int index = static_cast<int>(boosterType);
    // An enum variable can hold a number without a named value, such as 4 after a cast; it throws
    // here instead of reading past the array.
    if (index < 0 || index >= static_cast<int>(boosterDatas.size())) {
        throw MissingKeyError("No booster of type " + std::to_string(index));
    }
    return boosterDatas[static_cast<std::size_t>(index)];
}

}  // namespace game
