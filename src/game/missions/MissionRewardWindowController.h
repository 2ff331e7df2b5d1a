#pragma once

#include <memory>
#include <vector>

#include "game/gui/DialogWindowControllerReferenceBase.h"
#include "game/missions/MissionRewardWindow.h"
#include "game/world/RewardBase.h"

namespace game {

class MissionRewardPresenter;

// The rewards of a claimed mission (already credited and saved): with n rewards the button
// shows them one by one (n - 1 presses), then all together, and closes on the next press.
// The back key does nothing here: the player looks at what was won.
class MissionRewardWindowController final
    : public DialogWindowControllerReferenceBase<const std::vector<std::unique_ptr<RewardBase>>,
                                                 MissionRewardWindow> {
public:
    MissionRewardWindowController(CallbackStack& cancelStack,
                                  const MissionRewardPresenter& rewardPresenter);

protected:
    bool CanBeCanceled() const override { return false; }
    void InternalConnectView(MissionRewardWindow& view) override;
    void InternalDisconnectView(MissionRewardWindow& view) override;

private:
    void ShowSingleReward(MissionRewardWindow& view);
    void ShowAllRewards(MissionRewardWindow& view);
    void ClaimClicked();
    int RewardCount() const { return static_cast<int>(Model()->size()); }

    const MissionRewardPresenter& rewardPresenter;
    int _currentIndex = 0;
    engine::Subscription claimClicked;
};

}  // namespace game
