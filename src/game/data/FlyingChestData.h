#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// The flying chest: how often it flies, from which creature level, and what it may hold.
class FlyingChestData final {
public:
    FlyingChestData(TimeSpan interval, int openedCreatureLevelRequired,
                    std::vector<PossibleRewardChance> possibleRewards)
        : interval(interval),
          openedCreatureLevelRequired(openedCreatureLevelRequired),
          possibleRewards(std::move(possibleRewards)) {}

    TimeSpan Interval() const { return interval; }
    int OpenedCreatureLevelRequired() const { return openedCreatureLevelRequired; }
    const std::vector<PossibleRewardChance>& PossibleRewards() const { return possibleRewards; }

private:
    TimeSpan interval;
    int openedCreatureLevelRequired;
    std::vector<PossibleRewardChance> possibleRewards;
};

}  // namespace game
