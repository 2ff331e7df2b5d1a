/*
 * Drives the look of one selectable button and reports its clicks. SetSelected is the single place
 * that applies the selected state to colour, picture, highlight and interactivity, and SetIcons
 * goes through it as well. The attention sign is independent of the selection.
 */
#include "game/screens/EraButtonControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void EraButtonControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("button", button);
    binder.Reference("background", background);
    binder.Reference("icon", icon);
    binder.Reference("selectionGroup", selectionGroup);
    binder.Reference("attentionSignGroup", attentionSignGroup);
    binder.Value("defaultColor", defaultColor);
    binder.Value("selectedColor", selectedColor);
}

void EraButtonControl::Awake() {
    // Passes the control itself, so one handler can serve many buttons and tell them apart.
    subscriptions.push_back(button->Clicked.Subscribe([this] { Clicked.Raise(*this); }));
}

void EraButtonControl::SetIcons(const engine::Sprite* defaultPicture,
                                const engine::Sprite* selectedPicture) {
    defaultIcon = defaultPicture;
    selectedIcon = selectedPicture;
    // Applies the current state again, so new pictures show at once whether they arrive before or
    // after the selection.
    SetSelected(selected);
}

void EraButtonControl::SetSelected(bool isSelected) {
    selected = isSelected;
    button->SetInteractable(!isSelected);
    background->SetColor(isSelected ? selectedColor : defaultColor);
    const engine::Sprite* picture = isSelected ? selectedIcon : defaultIcon;
    // With no picture for this state the icon keeps the sprite it already has.
    if (picture != nullptr) icon->SetSprite(picture);
    selectionGroup->SetActive(isSelected);
}

void EraButtonControl::SetAttention(bool isActive) { attentionSignGroup->SetActive(isActive); }

}  // namespace game
