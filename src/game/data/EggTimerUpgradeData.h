#pragma once

#include "game/data/EggTimerUpgradeDataLevel.h"
#include "game/data/UpgradeDataBase.h"

namespace game {

// The planet's egg-timer upgrade: each level shortens the time between eggs.
class EggTimerUpgradeData final : public UpgradeDataBase<EggTimerUpgradeDataLevel> {
public:
    using UpgradeDataBase::UpgradeDataBase;
};

}  // namespace game
