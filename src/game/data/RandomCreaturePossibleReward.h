#pragma once

#include "game/data/PossibleRewardBase.h"

namespace game {

// A random creature between the two offsets from the planet's highest opened index.
class RandomCreaturePossibleReward final : public PossibleRewardBase {
public:
    RandomCreaturePossibleReward(int minOpenedUnitLevelOffset, int maxOpenedUnitLevelOffset)
        : minOpenedUnitLevelOffset(minOpenedUnitLevelOffset),
          maxOpenedUnitLevelOffset(maxOpenedUnitLevelOffset) {}

    int MinOpenedUnitLevelOffset() const { return minOpenedUnitLevelOffset; }
    int MaxOpenedUnitLevelOffset() const { return maxOpenedUnitLevelOffset; }
    const char* KindName() const override { return "RandomCreaturePossibleReward"; }

private:
    int minOpenedUnitLevelOffset;
    int maxOpenedUnitLevelOffset;
};

}  // namespace game
