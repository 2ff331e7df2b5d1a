#pragma once

#include "game/data/PossibleRewardBase.h"

namespace game {

// The planet's creature at global index max(0, highest opened index + MaxOpenedUnitLevelOffset);
// the offset is normally negative.
class CreaturePossibleReward final : public PossibleRewardBase {
public:
    explicit CreaturePossibleReward(int maxOpenedUnitLevelOffset)
        : maxOpenedUnitLevelOffset(maxOpenedUnitLevelOffset) {}

    int MaxOpenedUnitLevelOffset() const { return maxOpenedUnitLevelOffset; }
    const char* KindName() const override { return "CreaturePossibleReward"; }

private:
    int maxOpenedUnitLevelOffset;
};

}  // namespace game
