#pragma once

#include "game/states/ISettingsStatesProvider.h"
#include "game/states/ISettingsStatesProviderReadOnly.h"
#include "game/states/PrefsStatesProviderBase.h"
#include "game/states/SettingsStates.h"

namespace game {

// Keeps "SettingsStates" in the preference store; the default has sounds, music and vibration
// on and the language given to Load.
class PrefsSettingsStatesProvider final : public PrefsStatesProviderBase<SettingsStates>,
                                          public ISettingsStatesProvider,
                                          public ISettingsStatesProviderReadOnly {
public:
    static constexpr const char* Key = "SettingsStates";

    explicit PrefsSettingsStatesProvider(platform::PreferenceStore& store)
        : PrefsStatesProviderBase(store) {}

    void Load(const std::string& defaultLanguage) override;
    SettingsStates& States() const override { return LoadedStates(); }
    void Save() override { SaveStates(); }

protected:
    std::string StatesPrefsKey() const override { return Key; }
    std::unique_ptr<SettingsStates> CreateDefaultStates() override;

private:
    std::string defaultLanguage;  // only while loading
};

}  // namespace game
