/*
 * Switches an advertisement button between a waiting and a ready state. No separate flag is kept:
 * the button's interactable setting is the state, and IsReady reads it back. Showing or hiding the
 * icon group also rebuilds the layout of the group's parent. BindProperties must run before Awake,
 * which subscribes to the bound button.
 */
#include "game/ads/AdsButtonControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/localization/ILocalizator.h"

namespace game {

void AdsButtonControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("text", text);
    binder.Reference("activeGroup", activeGroup);
    binder.Reference("button", button);
}

void AdsButtonControl::Awake() {
    buttonClicked = button->Clicked.Subscribe([this] { Clicked(); });
}

void AdsButtonControl::OnEnable() { RebuildParentLayout(); }

void AdsButtonControl::SetDelay(TimeSpan delay) {
    SetGroupActive(false);
    button->SetInteractable(false);
    text->SetText(TimeSpanTexts::Duration(delay, Localizator()));
}

void AdsButtonControl::SetReadyToUse(const std::string& readyText) {
    SetGroupActive(true);
    button->SetInteractable(true);
    text->SetText(readyText);
}

bool AdsButtonControl::IsReady() const { return button->Interactable(); }

const std::string& AdsButtonControl::ShownText() const { return text->GetText(); }

void AdsButtonControl::SetGroupActive(bool active) {
    // Repeated SetDelay calls during a cool-down stop here, so the layout is rebuilt only when the
    // group really appears or disappears.
    if (activeGroup->ActiveSelf() == active) return;
    activeGroup->SetActive(active);
    RebuildParentLayout();
}

void AdsButtonControl::RebuildParentLayout() {
    engine::Node* parent = activeGroup->Parent();
    // Without a parent that has a rect transform there is no layout to rebuild.
    if (parent == nullptr || parent->AttachedRectTransform() == nullptr) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent->AttachedRectTransform());
}

}  // namespace game
