#pragma once

#include "engine/scene/Component.h"
#include "game/world/IProgressRewardView.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The merge-reward bar of the top panel: merges counted out of the merges that pay, and the
// place a claimed reward starts its flight. The planet's merge-reward controller fills it.
class ProgressRewardView final : public engine::Component, public IProgressRewardView {
public:
    void SetVisible(bool visible) override;
    void SetMaxSliderValue(int maxValue) override;
    void SetCurrentValue(int value) override;
    engine::Vector2 RewardFlyStartPosition() const override;

    int MaxValue() const { return maxValue; }
    int CurrentValue() const { return currentValue; }

    // "slider", "countText" ("3/10"), "flyStartTransform"; "root" is what hides (default the
    // node).
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    void ShowCount();

    engine::Slider* slider = nullptr;
    engine::Text* countText = nullptr;
    engine::Node* flyStartTransform = nullptr;
    engine::Node* root = nullptr;
    int maxValue = 1;
    int currentValue = 0;
};

}  // namespace game
