#pragma once

#include "game/data/UpgradeLevelBase.h"

namespace game {

// A level of the egg-timer upgrade: the seconds between eggs it sets.
class EggTimerUpgradeDataLevel final : public UpgradeLevelBase {
public:
    EggTimerUpgradeDataLevel(CurrencyValue price, int targetTime)
        : UpgradeLevelBase(std::move(price)), targetTime(targetTime) {}

    int TargetTime() const { return targetTime; }

private:
    int targetTime;
};

}  // namespace game
