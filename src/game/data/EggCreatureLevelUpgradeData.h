#pragma once

#include "game/data/EggCreatureLevelUpgradeDataLevel.h"
#include "game/data/UpgradeDataBase.h"

namespace game {

// The planet's egg-creature upgrade: each level makes eggs hatch into a better creature.
class EggCreatureLevelUpgradeData final : public UpgradeDataBase<EggCreatureLevelUpgradeDataLevel> {
public:
    using UpgradeDataBase::UpgradeDataBase;
};

}  // namespace game
