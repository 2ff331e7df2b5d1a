/*
 * Carries the settings between plain saved fields and the observable values the rest of the game
 * reads. The setters change just the observables, so saving first copies them into the fields, and
 * loading fills the fields before publishing them.
 */
#include "game/states/SettingsStates.h"

#include "game/states/StatesJson.h"

namespace game {

SettingsStates::SettingsStates()
    : _soundsEnabledNotifyProperty(true),
      _musicEnabledNotifyProperty(true),
      _vibrationEnabledNotifyProperty(true),
      _mergeHintEnabledNotifyProperty(true) {}

void SettingsStates::Write(JsonWriter& writer) {
    BeforeSave();
    WriteMembers(writer, *this);
}

void SettingsStates::Read(const JsonNode& node) {
    ReadMembers(node, *this);
    // Replaces live changes that were not yet saved. If reading throws, this step is skipped and
    // the live values stay as they were.
    AfterLoad();
}

void SettingsStates::BeforeSave() {
    _soundsEnabled = _soundsEnabledNotifyProperty.Value();
    _musicEnabled = _musicEnabledNotifyProperty.Value();
    _vibrationEnabled = _vibrationEnabledNotifyProperty.Value();
    _selectedLaunguage = _selectedLaunguageNotifyProperty.Value();
    _mergeHintEnabled = _mergeHintEnabledNotifyProperty.Value();
}

void SettingsStates::AfterLoad() {
    _soundsEnabledNotifyProperty.SetValue(_soundsEnabled);
    _musicEnabledNotifyProperty.SetValue(_musicEnabled);
    _vibrationEnabledNotifyProperty.SetValue(_vibrationEnabled);
    _selectedLaunguageNotifyProperty.SetValue(_selectedLaunguage);
    _mergeHintEnabledNotifyProperty.SetValue(_mergeHintEnabled);
}

}  // namespace game
