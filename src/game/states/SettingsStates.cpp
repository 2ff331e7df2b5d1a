#include "game/states/SettingsStates.h"

#include "game/states/StatesJson.h"

namespace game {

SettingsStates::SettingsStates()
    : _soundsEnabledNotifyProperty(true),
      _musicEnabledNotifyProperty(true),
      _vibrationEnabledNotifyProperty(true) {}

void SettingsStates::Write(JsonWriter& writer) {
    BeforeSave();
    writer.BeginObject();
    WriteMember(writer, "_soundsEnabled", _soundsEnabled);
    WriteMember(writer, "_musicEnabled", _musicEnabled);
    WriteMember(writer, "_vibrationEnabled", _vibrationEnabled);
    WriteMember(writer, "_selectedLaunguage", _selectedLaunguage);
    writer.EndObject();
}

void SettingsStates::Read(const JsonNode& node) {
    ReadMember(node, "_soundsEnabled", _soundsEnabled);
    ReadMember(node, "_musicEnabled", _musicEnabled);
    ReadMember(node, "_vibrationEnabled", _vibrationEnabled);
    ReadMember(node, "_selectedLaunguage", _selectedLaunguage);
    AfterLoad();
}

void SettingsStates::BeforeSave() {
    _soundsEnabled = _soundsEnabledNotifyProperty.Value();
    _musicEnabled = _musicEnabledNotifyProperty.Value();
    _vibrationEnabled = _vibrationEnabledNotifyProperty.Value();
    _selectedLaunguage = _selectedLaunguageNotifyProperty.Value();
}

void SettingsStates::AfterLoad() {
    _soundsEnabledNotifyProperty.SetValue(_soundsEnabled);
    _musicEnabledNotifyProperty.SetValue(_musicEnabled);
    _vibrationEnabledNotifyProperty.SetValue(_vibrationEnabled);
    _selectedLaunguageNotifyProperty.SetValue(_selectedLaunguage);
}

}  // namespace game
