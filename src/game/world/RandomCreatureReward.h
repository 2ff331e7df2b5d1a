#pragma once

#include "game/world/RewardBase.h"

namespace game {

// A creature drawn when the reward is applied, between two offsets from the planet's highest
// creature index (the upper one exclusive).
class RandomCreatureReward final : public RewardBase {
public:
    RandomCreatureReward(int minUnitIndexOffset, int maxUnitIndexOffset)
        : MinUnitIndexOffset(minUnitIndexOffset), MaxUnitIndexOffset(maxUnitIndexOffset) {}

    int MinUnitIndexOffset;
    int MaxUnitIndexOffset;
};

}  // namespace game
