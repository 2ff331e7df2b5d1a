/*
 * Builds the mission list's cards when the view connects and turns a click on a card into
 * OnSelectMission with that card's mission. The click subscriptions live from connect to
 * disconnect.
 */
#include "game/missions/SelectMissionWindowController.h"

#include "game/data/IMissionData.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/missions/MissionRewardPresenter.h"
#include "game/missions/SelectMissionControl.h"
#include "game/world/RewardBase.h"

namespace game {

SelectMissionWindowController::SelectMissionWindowController(
    CallbackStack& cancelStack, const MissionRewardPresenter& rewardPresenter)
    : DialogWindowControllerBase(cancelStack), rewardPresenter(rewardPresenter) {}

void SelectMissionWindowController::InternalConnectView(SelectMissionWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    bool first = true;
    for (const IMissionData* mission : Model().MissionDatas) {
        SelectMissionControl& control = view.CreateMissionControl();
        control.SetName(mission->Name());
        control.SetDurationText(
            TimeSpanTexts::Duration(mission->Duration(), view.Services().localizator));
        // A mission without a reward list still gets its card, just with no rewards on it.
        if (const auto& possibleRewards = mission->PossibleRewards()) {
            for (const PossibleRewardPtr& possibleReward : *possibleRewards) {
                // The preview is a temporary that is destroyed at the end of this statement, after
                // ShowPossible has returned.
                rewardPresenter.ShowPossible(*rewardPresenter.Preview(*possibleReward),
                                             control.AddReward());
            }
        }
        control.SetActiveStartMissionTutorial(first && Model().StartMissionTutorialActive);
        first = false;
        // Captures the mission pointer by value, so each card raises its own mission; the data
        // must outlive the subscription.
        selectClicks.push_back(control.SelectButtonClicked.Subscribe(
            [this, mission] { OnSelectMission.Raise(*mission); }));
    }
}

void SelectMissionWindowController::InternalDisconnectView(SelectMissionWindow& view) {
    // Without this, reconnecting would add new subscriptions to the old cards' ones.
    selectClicks.clear();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

}  // namespace game
