/*
 * Lays out the reward previews in two rows and turns button clicks and language changes into
 * events for its controller. The window keeps no reward data, only the controls it made, in the
 * order they were added.
 */
#include "game/ads/ChestPreviewWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "game/ads/PossibleRewardControl.h"
#include "game/localization/ILocalizator.h"

namespace game {

void ChestPreviewWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("openButton", openButton);
    binder.TemplateRef("possibleRewardTemplate", possibleRewardTemplate, true);
    binder.Reference("topParent", topParent);
    binder.Reference("bottomParent", bottomParent);
}

void ChestPreviewWindow::Awake() {
    DialogWindowBase::Awake();
    bottomParent->SetActive(false);  // shown once it holds a reward
    openClicked = openButton->Clicked.Subscribe([this] { OpenButtonClicked.Raise(); });
}

PossibleRewardControl& ChestPreviewWindow::AddPossibleReward(const RewardLook& look) {
    // Decided from the count before adding: the third reward finds 2 in the row and goes on top,
    // the fourth finds 3 and goes below.
    const bool onTop = static_cast<int>(topRow.size()) < TopRowCapacity;
    engine::Node* parent = onTop ? topParent : bottomParent;
    // Makes the bottom row visible with its first reward; with three rewards or fewer it stays
    // hidden.
    parent->SetActive(true);
    auto* control =
        Instantiate(*possibleRewardTemplate, parent).GetComponent<PossibleRewardControl>();
    control->SetSprite(look.sprite);
    control->SetText(look.text);
    (onTop ? topRow : bottomRow).push_back(control);
    return *control;
}

void ChestPreviewWindow::SetLocalizator(ILocalizator* localizator) {
    DialogWindowBase::SetLocalizator(localizator);
    // Dropped before the null check, so neither a null nor a new localizator leaves the window
    // listening to the previous one.
    languageChanged.Reset();
    if (localizator == nullptr) return;
    languageChanged = localizator->SubscribeLanguageChanged([this] { LanguageChanged.Raise(); });
}

}  // namespace game
