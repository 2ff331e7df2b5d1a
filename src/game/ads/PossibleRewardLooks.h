#pragma once

#include "game/ads/RewardLook.h"

namespace game {

class BoostersData;
class ICurrencyController;
class ICurrencyDatasReadOnly;
class ICurrencyFormater;
class ILocalizator;
class IPlanetUnitsReadOnly;
class PossibleRewardBase;
class UnitsData;

// What a possible reward looks like before it is won, in the flying chest's slots and in the
// interstitial's reward row: a currency its icon and amount, income-dependent soft currency
// the amount it is worth now, a creature the planet's creature it would be, a random creature
// the mystery picture, a booster its icon and duration.
class PossibleRewardLooks final {
public:
    // The picture of a random creature.
    static constexpr const char* RandomCreatureSprite = "Reward_RandomCreature";

    struct Services {
        const ICurrencyDatasReadOnly& currencyDatas;
        const BoostersData& boostersData;
        const UnitsData& unitsData;
        const ICurrencyController& currencyController;
    };
    explicit PossibleRewardLooks(Services services);

    // Throws UnsupportedRewardError for a kind it cannot show.
    RewardLook Look(const PossibleRewardBase& reward, const IPlanetUnitsReadOnly& planet,
                    const ILocalizator& localizator, ICurrencyFormater& formater) const;

private:
    Services services;
};

}  // namespace game
