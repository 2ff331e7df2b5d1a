#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/gui/DialogWindowBase.h"
#include "game/gui/WindowKind.h"

namespace engine {
class Button;
class Node;
class Template;
class Text;
}  // namespace engine

namespace game {

class SettingsToggleControl;
class SocialNetworkButton;

// The settings dialog: switches for music, sounds, vibration and the merge hint, the language
// button (it shows the current language's own name and moves to the next language), the
// privacy policy link, the progress reset, the social network buttons and the game's version.
// It only reports what the player touched.
class SettingsWindow final : public DialogWindowBase {
public:
    static constexpr WindowKind Kind{
        .resourceName = "SettingsWindow", .onTop = true, .dialog = true};

    engine::Event<bool> MusicToggleValueChanged;
    engine::Event<bool> SoundsToggleValueChanged;
    engine::Event<bool> VibrationToggleValueChanged;
    engine::Event<bool> MergeHintToggleValueChanged;
    engine::Event<> LanguageButtonClicked;
    engine::Event<> ProgressResetClicked;
    engine::Event<> PrivacyPolicyClicked;

    SettingsToggleControl& MusicToggle() const { return *musicToggle; }
    SettingsToggleControl& SoundsToggle() const { return *soundsToggle; }
    SettingsToggleControl& VibrationToggle() const { return *vibrationToggle; }
    SettingsToggleControl& MergeHintToggle() const { return *mergeHintToggle; }
    engine::Button& LanguageButton() const { return *languageButton; }
    engine::Button& ProgressResetButton() const { return *progressResetButton; }
    engine::Button& PrivacyPolicyButton() const { return *privacyPolicyButton; }

    SocialNetworkButton& AddSocialNetworkButton();
    void SetVersionText(std::string text);

    void BindProperties(engine::PropertyBinder& binder) override;

protected:
    void Awake() override;

private:
    SettingsToggleControl* musicToggle = nullptr;
    SettingsToggleControl* soundsToggle = nullptr;
    SettingsToggleControl* vibrationToggle = nullptr;
    SettingsToggleControl* mergeHintToggle = nullptr;
    engine::Button* languageButton = nullptr;
    engine::Button* progressResetButton = nullptr;
    engine::Button* privacyPolicyButton = nullptr;
    engine::Node* socialButtonsParent = nullptr;
    const engine::Template* socialButtonTemplate = nullptr;
    engine::Text* versionText = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace game
