/*
 * Turns clicks on the window's three buttons into its own events and leaves the response to their
 * subscribers. BindProperties has to fill the button pointers before Awake, which dereferences
 * them to subscribe.
 */
#include "game/services/PrivacyPolicyWindow.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"

namespace game {

void PrivacyPolicyWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("acceptButton", acceptButton);
    binder.Reference("policyButton", policyButton);
    binder.Reference("termsButton", termsButton);
}

void PrivacyPolicyWindow::Awake() {
    DialogWindowBase::Awake();
    clicks.push_back(acceptButton->Clicked.Subscribe([this] { AcceptClicked.Raise(); }));
    clicks.push_back(policyButton->Clicked.Subscribe([this] { PolicyClicked.Raise(); }));
    clicks.push_back(termsButton->Clicked.Subscribe([this] { TermsClicked.Raise(); }));
}

}  // namespace game
