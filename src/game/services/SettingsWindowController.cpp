/*
 * Connects the settings window to the saved settings for as long as the view is attached.
 * Connecting first copies the stored values into the switches, then subscribes to the window's
 * events, and last adds the social buttons and the version text. From then on a touch changes the
 * states and saves them through the provider, or opens a page or the reset dialog. Disconnecting
 * drops the subscriptions, which all sit in viewEvents.
 */
#include "game/services/SettingsWindowController.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "game/core/IVersionProvider.h"
#include "game/data/LocalizationData.h"
#include "game/data/SocialNetworksData.h"
#include "game/gui/GuiController.h"
#include "game/services/ResetProgressDialogWindowController.h"
#include "game/services/SettingsToggleControl.h"
#include "game/services/SocialNetworkButton.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "platform/links/UrlOpener.h"

namespace game {

SettingsWindowController::SettingsWindowController(
    GuiController& guiController, ResetProgressDialogWindowController& resetProgressDialog,
    CallbackStack& cancelStack, const IVersionProvider& versionProvider,
    platform::UrlOpener& urlOpener, std::string privacyPolicyUrl)
    : InterstitionDialogWindowControllerBase(cancelStack),
      guiController(guiController),
      resetProgressDialog(resetProgressDialog),
      versionProvider(versionProvider),
      urlOpener(urlOpener),
      privacyPolicyUrl(std::move(privacyPolicyUrl)) {}

std::string SettingsWindowController::NextLanguage(const std::vector<std::string>& languages,
                                                   const std::string& selected) {
    const auto found = std::find(languages.begin(), languages.end(), selected);
    // This also covers an empty list, so front() below is reached only with at least one language.
    // With en, ru, tr: ru gives tr, tr wraps round to en, and de, not listed, stays de.
    if (found == languages.end()) return selected;
    const auto next = std::next(found);
    return next == languages.end() ? languages.front() : *next;
}

void SettingsWindowController::InternalConnectView(SettingsWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    PrefsSettingsStatesProvider& provider = *Model().SettingsStatesProvider;
    SettingsStates& settings = provider.States();
    // SetToggleValue raises no event, so filling the switches does not write the settings back.
    view.MusicToggle().SetToggleValue(settings.MusicEnabled().Value());
    view.SoundsToggle().SetToggleValue(settings.SoundsEnabled().Value());
    view.VibrationToggle().SetToggleValue(settings.VibrationEnabled().Value());
    view.MergeHintToggle().SetToggleValue(settings.MergeHintEnabled().Value());

    // The handlers hold the provider by reference, so it must live until the view is disconnected.
    viewEvents.push_back(view.MusicToggleValueChanged.Subscribe([&provider](bool value) {
        provider.States().SetMusicEnabled(value);
        provider.Save();
    }));
    viewEvents.push_back(view.SoundsToggleValueChanged.Subscribe([&provider](bool value) {
        provider.States().SetSoundsEnabled(value);
        provider.Save();
    }));
    viewEvents.push_back(view.VibrationToggleValueChanged.Subscribe([&provider](bool value) {
        provider.States().SetVibrationEnabled(value);
        provider.Save();
    }));
    viewEvents.push_back(view.MergeHintToggleValueChanged.Subscribe([&provider](bool value) {
        provider.States().SetMergeHintEnabled(value);
        provider.Save();
    }));
    viewEvents.push_back(
        view.LanguageButtonClicked.Subscribe([this] { LanguageButtonClickedHandler(); }));
    viewEvents.push_back(
        view.ProgressResetClicked.Subscribe([this] { ProgressResetClickedHandler(); }));
    viewEvents.push_back(
        view.PrivacyPolicyClicked.Subscribe([this] { urlOpener.Open(privacyPolicyUrl); }));

    for (const SocialNetworkData& network : Model().SocialNetworksData->SocialNetworkDatas()) {
        const auto& languages = network.CompatibilityLanguages();
        // The filter uses the model's language, not the selected one in the settings, and runs
        // only on connecting: pressing the language button leaves the buttons already shown as
        // they are.
        if (std::find(languages.begin(), languages.end(), Model().Language) == languages.end())
            continue;
        SocialNetworkButton& button = view.AddSocialNetworkButton();
        button.SetIcon(&view.GetApp().GetResources().GetSprite(network.Icon()));
        // The handler keeps a reference to the network's entry and reads the address at the click,
        // so the entry must stay in place while the view is connected.
        viewEvents.push_back(
            button.Clicked.Subscribe([this, &network] { urlOpener.Open(network.Url()); }));
    }
    view.SetVersionText(versionProvider.Version());
}

void SettingsWindowController::InternalDisconnectView(SettingsWindow& view) {
    // Cleared before the base lets go of the view, the reverse of the connecting order.
    // Subscriptions left behind would handle a touch twice if the same view were connected again.
    viewEvents.clear();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

void SettingsWindowController::LanguageButtonClickedHandler() {
    PrefsSettingsStatesProvider& provider = *Model().SettingsStatesProvider;
    const std::string& selected = provider.States().SelectedLaunguage().Value();
    const std::string next = NextLanguage(Model().LocalizationData->Languages(), selected);
    // With a single language, or a selected one that is not listed, there is nothing to change and
    // no save is made. The comparison comes before the setter because selected may refer to the
    // very value it replaces.
    if (next == selected) return;
    provider.States().SetSelectedLanguage(next);
    provider.Save();
}

void SettingsWindowController::ProgressResetClickedHandler() {
    // A further press while the reset dialog already has its view does not show it a second time.
    if (!resetProgressDialog.HasView()) guiController.ShowSimpleDialogWindow(resetProgressDialog);
}

}  // namespace game
