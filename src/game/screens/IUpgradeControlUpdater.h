#pragma once

namespace game {

class ILocalizator;
class UpgradeControl;
class UpgradeState;

// Writes one upgrade's values (now and after the next level) into its row.
class IUpgradeControlUpdater {
public:
    virtual ~IUpgradeControlUpdater() = default;
    virtual void UpdateControl(UpgradeControl& upgradeControl, const UpgradeState& upgradeState,
                               const ILocalizator* localizator) const = 0;
};

}  // namespace game
