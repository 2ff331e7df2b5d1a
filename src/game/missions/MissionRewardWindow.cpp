/*
 * Shows claimed rewards as icons under one parent, with a counter group that can be hidden. It
 * holds no order or progress of its own: the caller clears the row, adds rewards and sets the
 * counter for each step, and learns through onClaimClick that the player pressed the button.
 */
#include "game/missions/MissionRewardWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/CompositeFormat.h"
#include "game/missions/MissionRewardControl.h"

namespace game {

void MissionRewardWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("counterGroup", counterGroup);
    binder.Reference("counterText", counterText);
    binder.Reference("claimButton", claimButton);
    binder.TemplateRef("rewardTemplate", rewardTemplate, true);
    binder.Reference("rewardParent", rewardParent);
}

void MissionRewardWindow::Awake() {
    DialogWindowBase::Awake();
    claimClicked = claimButton->Clicked.Subscribe([this] { onClaimClick.Raise(); });
}

// Both numbers are shown as given, so the caller passes a position counted from one: 2 and 3 give
// "2/3".
void MissionRewardWindow::SetCounter(int current, int max) {
    const FormatArgument args[] = {current, max};
    counterText->SetText(CompositeFormat("{0}/{1}", args));
}

void MissionRewardWindow::SetActiveCouterGroup(bool isActive) { counterGroup->SetActive(isActive); }

// The returned control is still blank and the caller fills it; the scene owns it, and the list
// only remembers it for ClearAllRewards.
MissionRewardControl& MissionRewardWindow::AddReward() {
    engine::Node& made = Instantiate(*rewardTemplate, rewardParent);
    auto* control = made.GetComponent<MissionRewardControl>();
    rewards.push_back(control);
    return *control;
}

void MissionRewardWindow::ClearAllRewards() {
    for (MissionRewardControl* reward : rewards) {
        reward->GetNode().SetActive(false);  // out of the row now, gone at the frame's end
        reward->GetNode().Destroy();
    }
    // The nodes are on their way out, so the pointers must be forgotten, or the next clearing
    // would touch destroyed controls.
    rewards.clear();
}

}  // namespace game
