#pragma once

#include <memory>

#include "game/data/PossibleRewardBase.h"
#include "game/economy/ICurrencyController.h"
#include "game/world/IPlanetUnitsReadOnly.h"
#include "game/world/RewardBase.h"

namespace game {

// Turns an authored possible reward into the concrete reward at the moment it is won: income
// dependent amounts are taken from the current income, creature levels from the planet's
// highest creature.
class PossibleRewardToRewardConverter final {
public:
    explicit PossibleRewardToRewardConverter(const ICurrencyController& currencyController);

    // Throws UnsupportedRewardError for a kind it has no conversion for, and std::out_of_range when
    // a creature reward names an index beyond the planet's opened eras (the authored offsets
    // must keep within them).
    std::unique_ptr<RewardBase> Convert(const PossibleRewardBase& possibleReward,
                                        const IPlanetUnitsReadOnly& planet) const;

private:
    const ICurrencyController& currencyController;
};

}  // namespace game
