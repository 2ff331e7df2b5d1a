/*
 * Shows a count against a maximum on a slider and, when the optional text is bound, as a
 * "current/maximum" string. Both setters store their number before ShowCount runs, so the text is
 * rebuilt from the two stored values whichever setter is called first.
 */
#include "game/screens/ProgressRewardView.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void ProgressRewardView::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("slider", slider);
    binder.OptionalReference("countText", countText);
    binder.Reference("flyStartTransform", flyStartTransform);
    binder.OptionalReference("root", root);
}

void ProgressRewardView::SetVisible(bool visible) {
    (root != nullptr ? *root : GetNode()).SetActive(visible);
}

void ProgressRewardView::SetMaxSliderValue(int value) {
    maxValue = value;
    slider->SetMaxValue(static_cast<float>(value));
    ShowCount();
}

void ProgressRewardView::SetCurrentValue(int value) {
    currentValue = value;
    slider->SetValue(static_cast<float>(value));
    ShowCount();
}

engine::Vector2 ProgressRewardView::RewardFlyStartPosition() const {
    const engine::Vector3 position = flyStartTransform->Position();
    return {position.x, position.y};
}

// Reads both fields, which start at 0 and 1: setting a maximum of 10 first writes "0/10".
void ProgressRewardView::ShowCount() {
    if (countText != nullptr)
        countText->SetText(std::to_string(currentValue) + "/" + std::to_string(maxValue));
}

}  // namespace game
