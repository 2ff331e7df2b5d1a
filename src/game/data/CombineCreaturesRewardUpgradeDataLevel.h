#pragma once

#include "game/data/UpgradeLevelBase.h"

namespace game {

// A level of the merge-reward upgrade: the merges needed for one merge reward.
class CombineCreaturesRewardUpgradeDataLevel final : public UpgradeLevelBase {
public:
    CombineCreaturesRewardUpgradeDataLevel(CurrencyValue price, int targetCombinesCount)
        : UpgradeLevelBase(std::move(price)), targetCombinesCount(targetCombinesCount) {}

    int TargetCombinesCount() const { return targetCombinesCount; }

private:
    int targetCombinesCount;
};

}  // namespace game
