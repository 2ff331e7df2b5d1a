/*
 * Turns clicks on its buttons into one WindowClosed event and fits the layout to the localized
 * question. Awake has to run before SetWindowText for the rebuild to happen, because it is what
 * finds the layout node.
 */
#include "game/gui/SimpleDialogWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

void SimpleDialogWindow::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("windowText", windowText);
    binder.Reference("yesButton", yesButton);
    binder.Reference("destructiveYesButton", destructiveYesButton);
    binder.Reference("noButton", noButton);
}

void SimpleDialogWindow::Awake() {
    Window::Awake();
    yesClicked = yesButton->Clicked.Subscribe([this] { WindowClosed.Raise(true); });
    destructiveYesClicked =
        destructiveYesButton->Clicked.Subscribe([this] { WindowClosed.Raise(true); });
    noClicked = noButton->Clicked.Subscribe([this] { WindowClosed.Raise(false); });
    // Without a layout group layoutNode stays null, and SetWindowText then skips the rebuild.
    if (auto* group = GetNode().GetComponentInChildren<engine::LayoutGroup>(true)) {
        layoutNode = group->GetNode().AttachedRectTransform();
    }
}

void SimpleDialogWindow::SetWindowText(std::string_view key) {
    // Starts as the key itself, which is what shows when there is no localizator.
    std::string text(key);
    if (Services().localizator != nullptr) Services().localizator->LocalizeText(key, text);
    windowText->SetText(std::move(text));
    if (layoutNode != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layoutNode);
}

void SimpleDialogWindow::SetDestructive(bool destructive) {
    // Exactly one yes button is active at a time; both are subscribed in Awake, so switching needs
    // no new wiring.
    yesButton->GetNode().SetActive(!destructive);
    destructiveYesButton->GetNode().SetActive(destructive);
}

}  // namespace game
