#pragma once

namespace game {

// The merges of a planet counted toward its combine-creatures reward.
class ICombineCreaturesRewardUpgradeCountProvider {
public:
    virtual ~ICombineCreaturesRewardUpgradeCountProvider() = default;
    virtual int CombineCreaturesRewardUpgradeCount() const = 0;
    virtual void SetCombineCreaturesRewardUpgradeCount(int count) = 0;
};

}  // namespace game
