#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/screens/IUpgradeControlUpdater.h"

namespace game {

class IUpgradeDataBase;
class UpgradeLevelBase;

// The values of an upgrade read level by level: the egg timer's interval, the egg creature's
// level, the merges the reward bar needs, the piggy bank's hours. An upgrade with a value
// before its first level (the egg timer, the egg creature) shows "default → first level"
// until the first is bought; the others show that nothing is bought yet. Past the last level
// (or with no levels at all) the row shows the value it ends at and nothing to buy.
class UpgradeLevelValuesUpdater final : public IUpgradeControlUpdater {
public:
    using LevelValue =
        std::function<std::string(const UpgradeLevelBase& level, const ILocalizator* localizator)>;

    UpgradeLevelValuesUpdater(const IUpgradeDataBase& data, LevelValue levelValue,
                              std::optional<std::string> defaultValue);

    void UpdateControl(UpgradeControl& upgradeControl, const UpgradeState& upgradeState,
                       const ILocalizator* localizator) const override;

    // The upgrade's bought level within its list: -1 (none) up to its last index.
    static int BoughtLevel(const IUpgradeDataBase& data, const UpgradeState& state);

private:
    const IUpgradeDataBase& data;
    LevelValue levelValue;
    std::optional<std::string> defaultValue;
};

}  // namespace game
