#pragma once

#include "game/data/UpgradeLevelBase.h"

namespace game {

// A level of the egg-creature upgrade: the creature index (within the first era) eggs hatch into.
class EggCreatureLevelUpgradeDataLevel final : public UpgradeLevelBase {
public:
    EggCreatureLevelUpgradeDataLevel(CurrencyValue price, int targetLevel)
        : UpgradeLevelBase(std::move(price)), targetLevel(targetLevel) {}

    int TargetLevel() const { return targetLevel; }

private:
    int targetLevel;
};

}  // namespace game
