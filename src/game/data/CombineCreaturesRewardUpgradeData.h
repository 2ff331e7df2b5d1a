#pragma once

#include "game/data/CombineCreaturesRewardUpgradeDataLevel.h"
#include "game/data/UpgradeDataBase.h"

namespace game {

// The planet's merge-reward upgrade: every so many merges pay the planet's merge reward.
class CombineCreaturesRewardUpgradeData final
    : public UpgradeDataBase<CombineCreaturesRewardUpgradeDataLevel> {
public:
    using UpgradeDataBase::UpgradeDataBase;
};

}  // namespace game
