#pragma once

#include <vector>

#include "game/ads/RewardLook.h"
#include "game/data/PossibleRewardChance.h"

namespace game {

class BoostersData;
class ICurrencyDatasReadOnly;
class ICurrencyFormater;
class ILocalizator;
class IPlanetUnitsReadOnly;
class PossibleRewardLooks;

// What the chest preview lists, summed up from the chest's possible rewards: the range of
// crystals, the range of coins, the random creature when there is one, each creature prize
// (the planet's creature it would be, once however often it is listed), then each booster
// type with its range of minutes, in booster type order: everything the strip can give.
class ChestPreviewContent final {
public:
    // Throws MissingKeyError when the rewards hold no "Hard" or no "Soft" currency entry.
    static std::vector<RewardLook> Build(const std::vector<PossibleRewardChance>& possibleRewards,
                                         const ICurrencyDatasReadOnly& currencyDatas,
                                         const BoostersData& boostersData,
                                         const PossibleRewardLooks& looks,
                                         const IPlanetUnitsReadOnly& planet,
                                         const ILocalizator& localizator,
                                         ICurrencyFormater& formater);
};

}  // namespace game
