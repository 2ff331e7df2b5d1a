#pragma once

#include "game/states/IMissionsStatesProvider.h"
#include "game/states/IMissionsStatesProviderReadOnly.h"
#include "game/states/MissionsStates.h"
#include "game/states/PrefsStatesProviderBase.h"

namespace game {

// Keeps "MissionsStates" in the preference store; the default runs no mission. The empty
// mission object saved for "no mission" is turned back into none on loading.
class PrefsMissionsStatesProvider final : public PrefsStatesProviderBase<MissionsStates>,
                                          public IMissionsStatesProvider,
                                          public IMissionsStatesProviderReadOnly {
public:
    static constexpr const char* Key = "MissionsStates";

    explicit PrefsMissionsStatesProvider(platform::PreferenceStore& store)
        : PrefsStatesProviderBase(store) {}

    void Load() override;
    void Reset() override { ResetInternal(); }
    MissionsStates& States() const override { return LoadedStates(); }
    void Save() override { SaveStates(); }

protected:
    std::string StatesPrefsKey() const override { return Key; }
    std::unique_ptr<MissionsStates> CreateDefaultStates() override {
        return std::make_unique<MissionsStates>();
    }
};

}  // namespace game
