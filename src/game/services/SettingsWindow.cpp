/*
 * Turns the touches on the dialog's own controls into window events, so a listener needs to know
 * only the window. Awake links each switch and button to its event, which requires the references
 * from BindProperties to be in place. Nothing is stored or decided here: the values shown and the
 * version text come from the caller, and social buttons are added one by one on request.
 */
#include "game/services/SettingsWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/SettingsToggleControl.h"
#include "game/services/SocialNetworkButton.h"

namespace game {

void SettingsWindow::BindProperties(engine::PropertyBinder& binder) {
    DialogWindowBase::BindProperties(binder);
    binder.Reference("musicToggle", musicToggle);
    binder.Reference("soundsToggle", soundsToggle);
    binder.Reference("vibrationToggle", vibrationToggle);
    binder.Reference("mergeHintToggle", mergeHintToggle);
    binder.Reference("languageButton", languageButton);
    binder.Reference("progressResetButton", progressResetButton);
    binder.Reference("privacyPolicyButton", privacyPolicyButton);
    binder.Reference("socialButtonsParent", socialButtonsParent);
    binder.TemplateRef("socialButtonTemplate", socialButtonTemplate, true);
    binder.Reference("versionText", versionText);
}

void SettingsWindow::Awake() {
    DialogWindowBase::Awake();
    // The subscriptions are kept in a member because the lambdas capture this window: they must
    // not outlive it.
    subscriptions.push_back(musicToggle->ToggleValueChanged.Subscribe(
        [this](bool value) { MusicToggleValueChanged.Raise(value); }));
    subscriptions.push_back(soundsToggle->ToggleValueChanged.Subscribe(
        [this](bool value) { SoundsToggleValueChanged.Raise(value); }));
    subscriptions.push_back(vibrationToggle->ToggleValueChanged.Subscribe(
        [this](bool value) { VibrationToggleValueChanged.Raise(value); }));
    subscriptions.push_back(mergeHintToggle->ToggleValueChanged.Subscribe(
        [this](bool value) { MergeHintToggleValueChanged.Raise(value); }));
    subscriptions.push_back(
        languageButton->Clicked.Subscribe([this] { LanguageButtonClicked.Raise(); }));
    subscriptions.push_back(
        progressResetButton->Clicked.Subscribe([this] { ProgressResetClicked.Raise(); }));
    subscriptions.push_back(
        privacyPolicyButton->Clicked.Subscribe([this] { PrivacyPolicyClicked.Raise(); }));
}

// Each call puts one more copy of the template under the parent. The template must carry a
// SocialNetworkButton, since the result is dereferenced at once. The window does not listen to the
// new button; the caller sets its icon and subscribes to its click.
SocialNetworkButton& SettingsWindow::AddSocialNetworkButton() {
    engine::Node& node = Instantiate(*socialButtonTemplate, socialButtonsParent);
    return *node.GetComponent<SocialNetworkButton>();
}

void SettingsWindow::SetVersionText(std::string text) { versionText->SetText(std::move(text)); }

}  // namespace game
