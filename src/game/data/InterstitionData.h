#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// Interstitial advertisements: the least time between two, the creature level before which
// none is shown, and the reward table of the window that follows one.
class InterstitionData final {
public:
    InterstitionData(TimeSpan interval, std::vector<PossibleRewardChance> possibleRewards,
                     int unitLevelRequired)
        : interval(interval),
          possibleRewards(std::move(possibleRewards)),
          unitLevelRequired(unitLevelRequired) {}

    TimeSpan Interval() const { return interval; }
    const std::vector<PossibleRewardChance>& PossibleRewards() const { return possibleRewards; }
    int UnitLevelRequired() const { return unitLevelRequired; }

private:
    TimeSpan interval;
    std::vector<PossibleRewardChance> possibleRewards;
    int unitLevelRequired;
};

}  // namespace game
