/*
 * Shows a creature met for the first time, with its reward, name and picture, and optionally its
 * place among the era's creatures. The caller chooses between hiding the progress group and
 * filling it. Progress pictures are instantiated on demand and reused, with surplus ones switched
 * off.
 */
#include "game/screens/NewUnitWindow.h"

#include <charconv>

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

void NewUnitWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("rewardText", rewardText);
    binder.Reference("rewardTransform", rewardTransform);
    binder.Reference("nameText", nameText);
    binder.Reference("iconImage", iconImage);
    binder.Reference("progressGroup", progressGroup);
    binder.Reference("slider", slider);
    binder.Reference("progressIconsParent", progressIconsParent);
    binder.TemplateRef("progressIconTemplate", progressIconTemplate, true);
}

// Leaves the text alone when it already reads as the same number. The parse must consume the whole
// string: "25" with count 25 returns early, while an empty text or "25x" is replaced.
void NewUnitWindow::SetReward(int count) {
    const std::string& shown = rewardText->GetText();
    int current = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), current);
    if (error == std::errc{} && end == shown.data() + shown.size() && current == count) return;
    rewardText->SetText(std::to_string(count));
}

void NewUnitWindow::SetCurrentUnit(const std::string& nameKey, const engine::Sprite* icon) {
    std::string name;
    // A missing localizator leaves the name blank.
    if (Services().localizator != nullptr) Services().localizator->LocalizeText(nameKey, name);
    nameText->SetText(std::move(name));
    iconImage->SetSprite(icon);
}

void NewUnitWindow::HideProgress() { progressGroup->SetActive(false); }

void NewUnitWindow::ShowProgress(int currentIndex,
                                 const std::vector<const engine::Sprite*>& unitSprites) {
    progressGroup->SetActive(true);
    slider->SetMaxValue(static_cast<float>(unitSprites.size()));
    // The index counts from zero and the slider from one: index 2 of 5 creatures gives a value of
    // 3 out of 5.
    slider->SetValue(static_cast<float>(currentIndex + 1));
    while (progressIconImages.size() < unitSprites.size()) {
        engine::Node& made = Instantiate(*progressIconTemplate, progressIconsParent);
        progressIconImages.push_back(made.GetComponent<engine::Image>());
    }
    // Runs over the pictures made so far, not just those needed now, so leftovers from a longer
    // list are hidden.
    for (std::size_t i = 0; i < progressIconImages.size(); ++i) {
        engine::Image& image = *progressIconImages[i];
        const bool used = i < unitSprites.size();
        image.GetNode().SetActive(used);
        if (!used) continue;
        image.SetSprite(unitSprites[i]);
        // The cast keeps the comparison signed. With a currentIndex of -1 no picture counts as
        // reached; an unsigned comparison would count them all.
        const bool reached = static_cast<int>(i) <= currentIndex;
        // White leaves the sprite's own colours, while opaque black turns it into a silhouette.
        image.SetColor(reached ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    }
}

engine::Vector3 NewUnitWindow::RewardPosition() const { return rewardTransform->Position(); }

}  // namespace game
