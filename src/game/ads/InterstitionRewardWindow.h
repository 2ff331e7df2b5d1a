#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "game/ads/RewardLook.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
class Routine;
class Template;
class Text;
}  // namespace engine

namespace game {

class PossibleRewardControl;

// The gift after a watched interstitial: the possible rewards side by side, a highlight that
// hops among them and settles on the drawn one, and the button (spin, then claim).
class InterstitionRewardWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "InterstitionRewardWindow", .onTop = true, .dialog = true};

    engine::Event<> ClaimButtonClicked;
    engine::Event<> SpinningAnimationEnded;
    // The player chose another language: texts made from data are to be made again.
    engine::Event<> LanguageChanged;

    PossibleRewardControl& AddPossibleReward(const RewardLook& look);
    const std::vector<PossibleRewardControl*>& PossibleRewards() const { return controls; }
    void SetClaimButton(const std::string& text, bool interactable);
    int AnimationSwitchingCount() const { return animationSwitchingCount; }
    // The button goes inert, the highlight visits `hops` in turn, one each
    // animationSwitchingInterval; then it rests on `rewardIndex` (none for -1) and the button
    // comes back reading `claimText`.
    void PlaySpinningAnimation(std::vector<int> hops, int rewardIndex, std::string claimText);

    void SetLocalizator(ILocalizator* localizator) override;

    // "possibleRewardParent", "possibleRewardTemplate", "claimButton", "claimButtonText",
    // "animationSwitchingCount", "animationSwitchingInterval" and the dialog's "closeButtons".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Routine Animate(std::vector<int> hops, int rewardIndex, std::string claimText);
    void Highlight(int index);

    engine::Node* possibleRewardParent = nullptr;
    const engine::Template* possibleRewardTemplate = nullptr;
    engine::Button* claimButton = nullptr;
    engine::Text* claimButtonText = nullptr;
    int animationSwitchingCount = 12;
    float animationSwitchingInterval = 0.12f;
    std::vector<PossibleRewardControl*> controls;  // shown, owned by the scene
    engine::Subscription claimClicked;
    engine::Subscription languageChanged;
};

}  // namespace game
