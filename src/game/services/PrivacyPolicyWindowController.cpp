/*
 * Connects the window's events to actions while a view is attached: accepting records the consent,
 * and the links open the model's addresses. The subscriptions stay in viewEvents from connect to
 * disconnect.
 */
#include "game/services/PrivacyPolicyWindowController.h"

#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "platform/links/UrlOpener.h"

namespace game {

void PrivacyPolicyWindowController::InternalConnectView(PrivacyPolicyWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    viewEvents.push_back(view.AcceptClicked.Subscribe([this] { Accept(); }));
    viewEvents.push_back(
        view.PolicyClicked.Subscribe([this] { urlOpener.Open(Model().PolicyUrl); }));
    viewEvents.push_back(view.TermsClicked.Subscribe([this] { urlOpener.Open(Model().TermsUrl); }));
}

void PrivacyPolicyWindowController::InternalDisconnectView(PrivacyPolicyWindow& view) {
    // Undoes the connection in reverse order, click handlers before the base.
    viewEvents.clear();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

// The consent is saved before Accepted is raised, so listeners run with it already stored.
void PrivacyPolicyWindowController::Accept() {
    privacyPolicyStates.States().SetAccepted(true);
    privacyPolicyStates.Save();
    Close();
    Accepted.Raise();
}

}  // namespace game
