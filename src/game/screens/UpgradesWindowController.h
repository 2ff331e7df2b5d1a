#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/gui/InterstitionDialogWindowControllerBase.h"
#include "game/screens/IUpgradeControlUpdater.h"
#include "game/screens/UpgradesWindow.h"
#include "game/screens/UpgradesWindowModel.h"

namespace game {

class IGuiController;
class IUpgradeDataBase;
class UpgradeControl;
class UpgradeState;

// The upgrades dialog: the planet's upgrades that its newest creature has unlocked, in the
// order egg timer, piggy bank, merge reward, egg creature level, each with its values and
// the price of its next level. Buying pays, raises the saved level by one and saves; too
// little money changes nothing and asks the facade for the shortfall window; the last level
// bought leaves the upgrade at its maximum with nothing more to buy.
class UpgradesWindowController final
    : public InterstitionDialogWindowControllerBase<UpgradesWindowModel, UpgradesWindow> {
public:
    UpgradesWindowController(IGuiController& guiController, CallbackStack& cancelStack);
    ~UpgradesWindowController() override;

    // Buys the next level of the upgrade when it has one and the balance allows.
    void TryBuyUpgrade(const std::string& upgradeId);
    UpgradeControl* FindUpgradeControl(const std::string& upgradeId) const;
    // The upgrade ids of the rows shown, top to bottom.
    const std::vector<std::string>& ShownUpgradeIds() const { return shownUpgradeIds; }

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalLoadModel(const UpgradesWindowModel& model) override;
    void InternalUnloadModel(const UpgradesWindowModel& model) override;
    void InternalConnectView(UpgradesWindow& view) override;
    void InternalDisconnectView(UpgradesWindow& view) override;

private:
    void Register(const IUpgradeDataBase& data, UpgradeState& state,
                  std::unique_ptr<IUpgradeControlUpdater> updater);
    void AddRow(UpgradesWindow& view, const IUpgradeDataBase* data);
    // On `view`: while the view connects it is not stored yet, and its texts need its services.
    void UpdateRow(UpgradesWindow& view, const std::string& upgradeId);

    IGuiController& guiController;
    std::map<std::string, const IUpgradeDataBase*> upgradeDatasDictionary;
    std::map<std::string, UpgradeState*> upgradeStatesDictionary;
    std::map<std::string, UpgradeControl*> upgradeControlsDictionary;
    std::map<std::string, std::unique_ptr<IUpgradeControlUpdater>> upgradeControlUpdatersDictionary;
    std::vector<std::string> shownUpgradeIds;
    std::vector<engine::Subscription> buyClicks;
};

}  // namespace game
