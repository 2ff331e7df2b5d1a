#pragma once

#include "game/data/PiggyBankUpgradeLevelData.h"
#include "game/data/UpgradeDataBase.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// The planet's piggy-bank upgrade: pays income for time away, up to the level's Time, once the
// player was away at least MinOfflineTime.
class PiggyBankUpgradeData final : public UpgradeDataBase<PiggyBankUpgradeLevelData> {
public:
    PiggyBankUpgradeData(std::string id, std::string name, std::string iconTemplate,
                         std::vector<PiggyBankUpgradeLevelData> upgradeLevels,
                         std::string description, int unitLevelRequired, TimeSpan minOfflineTime)
        : UpgradeDataBase(std::move(id), std::move(name), std::move(iconTemplate),
                          std::move(upgradeLevels), std::move(description), unitLevelRequired),
          minOfflineTime(minOfflineTime) {}

    TimeSpan MinOfflineTime() const { return minOfflineTime; }

private:
    TimeSpan minOfflineTime;
};

}  // namespace game
