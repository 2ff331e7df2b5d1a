/*
 * Binds one state type to the shared load and save of the base, which calls back for the key and
 * the default root. Load has to run before States or Save, since both go through LoadedStates,
 * which throws std::logic_error while no root is held.
 */
#pragma once

#include "game/states/IPrivacyPolicyStatesProvider.h"
#include "game/states/IPrivacyPolicyStatesProviderReadOnly.h"
#include "game/states/PrefsStatesProviderBase.h"
#include "game/states/PrivacyPolicyStates.h"

namespace game {

// Keeps "PrivacyPolicyStates" in the preference store; the default has not accepted.
class PrefsPrivacyPolicyStatesProvider final : public PrefsStatesProviderBase<PrivacyPolicyStates>,
                                               public IPrivacyPolicyStatesProvider,
                                               public IPrivacyPolicyStatesProviderReadOnly {
public:
    static constexpr const char* Key = "PrivacyPolicyStates";

    explicit PrefsPrivacyPolicyStatesProvider(platform::PreferenceStore& store)
        : PrefsStatesProviderBase(store) {}

    // A second call replaces the root, so references taken from States earlier would dangle.
    void Load() override { LoadInternal(); }
    PrivacyPolicyStates& States() const override { return LoadedStates(); }
    void Save() override { SaveStates(); }

protected:
    std::string StatesPrefsKey() const override { return Key; }
    std::unique_ptr<PrivacyPolicyStates> CreateDefaultStates() override {
        return std::make_unique<PrivacyPolicyStates>();
    }
};

}  // namespace game
