#pragma once

#include <string>

#include "game/foundation/BoolNotifyProperty.h"
#include "game/foundation/NotifyProperty.h"
#include "game/states/IAudioSettingsReadOnly.h"
#include "game/states/ILanguageSettingReadOnly.h"
#include "game/states/IVibrationSettingsReadOnly.h"

namespace game {

class JsonNode;
class JsonWriter;

// The saved root "SettingsStates": sound, music and vibration switches, the language and the
// merge hint's switch. The
// live values are observable, so audio, vibration and texts follow a change at once; the
// settings window saves the root after changing one.
class SettingsStates final : public IVibrationSettingsReadOnly,
                             public ILanguageSettingReadOnly,
                             public IAudioSettingsReadOnly {
public:
    // Every switch on and no language chosen; the provider's default root sets the language.
    SettingsStates();

    const INotifyPropertyReadOnly<bool>& SoundsEnabled() const override {
        return _soundsEnabledNotifyProperty;
    }
    const INotifyPropertyReadOnly<bool>& MusicEnabled() const override {
        return _musicEnabledNotifyProperty;
    }
    const INotifyPropertyReadOnly<bool>& VibrationEnabled() const override {
        return _vibrationEnabledNotifyProperty;
    }
    const INotifyPropertyReadOnly<std::string>& SelectedLaunguage() const override {
        return _selectedLaunguageNotifyProperty;
    }
    // The field shows which two creatures could merge after a while without a touch.
    const INotifyPropertyReadOnly<bool>& MergeHintEnabled() const {
        return _mergeHintEnabledNotifyProperty;
    }

    void SetSoundsEnabled(bool enabled) { _soundsEnabledNotifyProperty.SetValue(enabled); }
    void SetMusicEnabled(bool enabled) { _musicEnabledNotifyProperty.SetValue(enabled); }
    void SetVibrationEnabled(bool enabled) { _vibrationEnabledNotifyProperty.SetValue(enabled); }
    void SetMergeHintEnabled(bool enabled) { _mergeHintEnabledNotifyProperty.SetValue(enabled); }
    void SetSelectedLanguage(const std::string& language) {
        _selectedLaunguageNotifyProperty.SetValue(language);
    }

    // The saved members in stored order, listed once for writing and reading.
    template <typename Visit>
    void Members(Visit&& visit) {
        visit("_soundsEnabled", _soundsEnabled);
        visit("_musicEnabled", _musicEnabled);
        visit("_vibrationEnabled", _vibrationEnabled);
        visit("_selectedLaunguage", _selectedLaunguage);
        visit("_mergeHintEnabled", _mergeHintEnabled);
    }
    void Write(JsonWriter& writer);
    void Read(const JsonNode& node);

private:
    void BeforeSave();
    void AfterLoad();

    bool _soundsEnabled = true;
    bool _musicEnabled = true;
    bool _vibrationEnabled = true;
    std::string _selectedLaunguage;
    bool _mergeHintEnabled = true;  // added later: a text without it keeps the hint on
    BoolNotifyProperty _soundsEnabledNotifyProperty;
    BoolNotifyProperty _musicEnabledNotifyProperty;
    BoolNotifyProperty _vibrationEnabledNotifyProperty;
    NotifyProperty<std::string> _selectedLaunguageNotifyProperty;
    BoolNotifyProperty _mergeHintEnabledNotifyProperty;
};

}  // namespace game
