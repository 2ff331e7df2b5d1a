#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/missions/SelectMissionWindow.h"
#include "game/missions/SelectMissionWindowModel.h"

namespace game {

class IMissionData;
class MissionRewardPresenter;

// Fills the mission list: one card per mission with its title, its duration ("26h 0m 0s") and
// its rewards as they would be won now; a card's start button raises OnSelectMission. The back
// key closes the list.
class SelectMissionWindowController final
    : public DialogWindowControllerBase<SelectMissionWindowModel, SelectMissionWindow> {
public:
    SelectMissionWindowController(CallbackStack& cancelStack,
                                  const MissionRewardPresenter& rewardPresenter);

    engine::Event<const IMissionData&> OnSelectMission;

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(SelectMissionWindow& view) override;
    void InternalDisconnectView(SelectMissionWindow& view) override;

private:
    const MissionRewardPresenter& rewardPresenter;
    std::vector<engine::Subscription> selectClicks;
};

}  // namespace game
