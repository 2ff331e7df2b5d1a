/*
 * Leads the player through the claimed rewards with a single button. _currentIndex is the whole
 * state: below the reward count it names the reward on screen, equal to the count it means all are
 * shown together, and above it the window closes. The rewards are only read here, so closing or
 * paging changes nothing in the game.
 */
#include "game/missions/MissionRewardWindowController.h"

#include "game/missions/MissionRewardPresenter.h"

namespace game {

MissionRewardWindowController::MissionRewardWindowController(
    CallbackStack& cancelStack, const MissionRewardPresenter& rewardPresenter)
    : DialogWindowControllerReferenceBase(cancelStack), rewardPresenter(rewardPresenter) {}

void MissionRewardWindowController::InternalConnectView(MissionRewardWindow& view) {
    DialogWindowControllerReferenceBase::InternalConnectView(view);
    claimClicked = view.onClaimClick.Subscribe([this] { ClaimClicked(); });
    // Start over on each connection, or a second showing would go on from the former position.
    _currentIndex = 0;
    ShowSingleReward(view);
}

void MissionRewardWindowController::InternalDisconnectView(MissionRewardWindow& view) {
    claimClicked.Reset();
    DialogWindowControllerReferenceBase::InternalDisconnectView(view);
}

void MissionRewardWindowController::ShowSingleReward(MissionRewardWindow& view) {
    view.ClearAllRewards();
    // A null or empty model shows no reward and no counter, only the button.
    const bool inRange = Model() != nullptr && _currentIndex < RewardCount();
    view.SetActiveCouterGroup(inRange);
    if (!inRange) return;
    view.SetCounter(_currentIndex + 1, RewardCount());
    rewardPresenter.ShowClaimed(*(*Model())[_currentIndex], view.AddReward());
}

void MissionRewardWindowController::ShowAllRewards(MissionRewardWindow& view) {
    view.ClearAllRewards();
    view.SetActiveCouterGroup(false);
    for (const std::unique_ptr<RewardBase>& reward : *Model())
        rewardPresenter.ShowClaimed(*reward, view.AddReward());
}

void MissionRewardWindowController::ClaimClicked() {
    MissionRewardWindow* view = View();
    if (view == nullptr) return;
    // With 3 rewards, presses bring the index to 1 and 2 for single rewards, to 3 for all together
    // and to 4 to close. With none, the first press gives 1 against a count of 0 and closes at
    // once, so ShowAllRewards is not reached with a null model.
    ++_currentIndex;
    const int count = Model() != nullptr ? RewardCount() : 0;
    if (_currentIndex < count) {
        ShowSingleReward(*view);
    } else if (_currentIndex == count) {
        ShowAllRewards(*view);
    } else {
        Close();
    }
}

}  // namespace game
