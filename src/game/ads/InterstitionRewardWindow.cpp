/*
 * Shows the reward controls and plays the hopping highlight, while the choice of reward and the
 * meaning of a click stay with whoever listens to its events. Controls are addressed by the order
 * in which they were added, and hops and the final reward use the same indexes.
 * PlaySpinningAnimation disables the button and starts a routine that steps through the hops, then
 * enables the button and raises SpinningAnimationEnded.
 */
#include "game/ads/InterstitionRewardWindow.h"

#include "engine/routines/Routine.h"
#include "engine/routines/WaitSeconds.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/PossibleRewardControl.h"
#include "game/localization/ILocalizator.h"

namespace game {

void InterstitionRewardWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("possibleRewardParent", possibleRewardParent);
    binder.TemplateRef("possibleRewardTemplate", possibleRewardTemplate, true);
    binder.Reference("claimButton", claimButton);
    binder.Reference("claimButtonText", claimButtonText);
    binder.Value("animationSwitchingCount", animationSwitchingCount);
    binder.Value("animationSwitchingInterval", animationSwitchingInterval);
}

void InterstitionRewardWindow::Awake() {
    DialogWindowBase::Awake();
    claimClicked = claimButton->Clicked.Subscribe([this] { ClaimButtonClicked.Raise(); });
}

// The control's position in `controls` is its index for Highlight, so rewards must be added in the
// order the caller numbers them.
PossibleRewardControl& InterstitionRewardWindow::AddPossibleReward(const RewardLook& look) {
    auto* control = Instantiate(*possibleRewardTemplate, possibleRewardParent)
                        .GetComponent<PossibleRewardControl>();
    control->SetSprite(look.sprite);
    control->SetText(look.text);
    controls.push_back(control);
    return *control;
}

void InterstitionRewardWindow::SetClaimButton(const std::string& text, bool interactable) {
    claimButtonText->SetText(text);
    claimButton->SetInteractable(interactable);
}

void InterstitionRewardWindow::PlaySpinningAnimation(std::vector<int> hops, int rewardIndex,
                                                     std::string claimText) {
    claimButton->SetInteractable(false);
    StartRoutine(Animate(std::move(hops), rewardIndex, std::move(claimText)));
}

// The parameters are taken by value because the routine goes on after PlaySpinningAnimation has
// returned, when references to its arguments would dangle.
engine::Routine InterstitionRewardWindow::Animate(std::vector<int> hops, int rewardIndex,
                                                  std::string claimText) {
    for (int hop : hops) {
        Highlight(hop);
        // Each hop stays lit for one interval: 12 hops at 0.12 seconds take about 1.44 seconds.
        // With no hops the routine goes straight to the result.
        co_await engine::WaitSeconds{animationSwitchingInterval};
    }
    Highlight(-1);
    // Nothing suspends from here to the end, so the enabled button, the resting highlight and the
    // event arrive in one step.
    SetClaimButton(claimText, true);
    Highlight(rewardIndex);
    SpinningAnimationEnded.Raise();
}

void InterstitionRewardWindow::Highlight(int index) {
    // Every control is set on each call, which clears the previous highlight; -1 matches none and
    // clears them all.
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->SetSelection(static_cast<int>(i) == index);
}

void InterstitionRewardWindow::SetLocalizator(ILocalizator* localizator) {
    DialogWindowBase::SetLocalizator(localizator);
    // Dropped before the null check, so that passing null also ends the subscription to the
    // previous localizator.
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] { LanguageChanged.Raise(); });
}

}  // namespace game
