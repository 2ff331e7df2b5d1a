#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
class Template;
class Text;
}  // namespace engine

namespace game {

class MissionRewardControl;

// What a claimed mission brought: the rewards one at a time with a "2/3" counter, then all of
// them together, and a button that moves on.
class MissionRewardWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "MissionRewardWindow", .onTop = true, .dialog = true};

    engine::Event<> onClaimClick;

    void SetCounter(int current, int max);
    void SetActiveCouterGroup(bool isActive);
    MissionRewardControl& AddReward();
    void ClearAllRewards();
    engine::Button& ClaimButton() const { return *claimButton; }

    // "counterGroup", "counterText", "claimButton", "rewardTemplate", "rewardParent".
    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    engine::Node* counterGroup = nullptr;
    engine::Text* counterText = nullptr;
    engine::Button* claimButton = nullptr;
    const engine::Template* rewardTemplate = nullptr;
    engine::Node* rewardParent = nullptr;
    std::vector<MissionRewardControl*> rewards;  // shown, owned by the scene
    engine::Subscription claimClicked;
};

}  // namespace game
