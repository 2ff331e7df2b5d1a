#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowControllerBase.h"
#include "game/services/PrivacyPolicyWindow.h"
#include "game/services/PrivacyPolicyWindowModel.h"

namespace platform {
class UrlOpener;
}

namespace game {

class PrefsPrivacyPolicyStatesProvider;

// The privacy policy question: accepting stores and saves the consent, closes the window and
// raises Accepted (analytics start then); the links open their pages and leave it open; the
// back key does nothing.
class PrivacyPolicyWindowController final
    : public DialogWindowControllerBase<PrivacyPolicyWindowModel, PrivacyPolicyWindow> {
public:
    PrivacyPolicyWindowController(PrefsPrivacyPolicyStatesProvider& privacyPolicyStates,
                                  CallbackStack& cancelStack, platform::UrlOpener& urlOpener)
        : DialogWindowControllerBase(cancelStack),
          privacyPolicyStates(privacyPolicyStates),
          urlOpener(urlOpener) {}

    engine::Event<> Accepted;

protected:
    bool CanBeCanceled() const override { return false; }
    void InternalConnectView(PrivacyPolicyWindow& view) override;
    void InternalDisconnectView(PrivacyPolicyWindow& view) override;

private:
    void Accept();

    PrefsPrivacyPolicyStatesProvider& privacyPolicyStates;
    platform::UrlOpener& urlOpener;
    std::vector<engine::Subscription> viewEvents;
};

}  // namespace game
