#pragma once

#include "game/data/CombineCreaturesRewardUpgradeData.h"
#include "game/data/EggCreatureLevelUpgradeData.h"
#include "game/data/EggTimerUpgradeData.h"
#include "game/data/PiggyBankUpgradeData.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// A planet's four upgrades and the values they replace, for the controllers that use them.
class IUpgradeDatasProvider {
public:
    virtual ~IUpgradeDatasProvider() = default;

    virtual const game::EggTimerUpgradeData& EggTimerUpgradeData() const = 0;
    // Seconds between eggs while no egg-timer level is bought.
    virtual int DefaultEggTimerInterval() const = 0;
    virtual const game::CombineCreaturesRewardUpgradeData& CombineCreaturesRewardUpgradeData()
        const = 0;
    // What one merge reward pays: always 1 "Hard".
    virtual const CurrencyValue& CombineCreaturesReward() const = 0;
    virtual const game::EggCreatureLevelUpgradeData& EggCreatureLevelUpgradeData() const = 0;
    virtual const game::PiggyBankUpgradeData& PiggyBankUpgradeData() const = 0;
};

}  // namespace game
