#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/gui/InterstitionDialogWindowControllerBase.h"
#include "game/services/SettingsWindow.h"
#include "game/services/SettingsWindowModel.h"

namespace platform {
class UrlOpener;
}

namespace game {

class GuiController;
class IVersionProvider;
class ResetProgressDialogWindowController;

// Drives the settings dialog: each switch is stored in the settings and saved at once (audio
// and vibration follow the observable values), the language button selects the next shipped
// language (the first after the last) and saves, the reset button asks first, the privacy
// button and the social buttons open their pages. The back key closes it.
class SettingsWindowController final
    : public InterstitionDialogWindowControllerBase<SettingsWindowModel, SettingsWindow> {
public:
    SettingsWindowController(GuiController& guiController,
                             ResetProgressDialogWindowController& resetProgressDialog,
                             CallbackStack& cancelStack, const IVersionProvider& versionProvider,
                             platform::UrlOpener& urlOpener, std::string privacyPolicyUrl);

    // The language after the selected one in the list (the first after the last); the selected
    // one when it is not in the list.
    static std::string NextLanguage(const std::vector<std::string>& languages,
                                    const std::string& selected);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(SettingsWindow& view) override;
    void InternalDisconnectView(SettingsWindow& view) override;

private:
    void LanguageButtonClickedHandler();
    void ProgressResetClickedHandler();

    GuiController& guiController;
    ResetProgressDialogWindowController& resetProgressDialog;
    const IVersionProvider& versionProvider;
    platform::UrlOpener& urlOpener;
    std::string privacyPolicyUrl;
    std::vector<engine::Subscription> viewEvents;
};

}  // namespace game
