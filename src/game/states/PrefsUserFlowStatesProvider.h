/*
 * Gives the base a key and a default root for one state type and opens its protected load and save
 * to callers. Load puts the root in memory, callers change that object through States, and their
 * changes reach the store only on Save.
 */
#pragma once

#include "game/states/IUserFlowStatesProvider.h"
#include "game/states/IUserFlowStatesSaver.h"
#include "game/states/PrefsStatesProviderBase.h"
#include "game/states/UserFlowStates.h"

namespace game {

// Keeps "UserFlowStates" in the preference store; the default has sent nothing and has no
// first-enter time.
class PrefsUserFlowStatesProvider final : public PrefsStatesProviderBase<UserFlowStates>,
                                          public IUserFlowStatesProvider,
                                          public IUserFlowStatesSaver {
public:
    static constexpr const char* Key = "UserFlowStates";

    explicit PrefsUserFlowStatesProvider(platform::PreferenceStore& store)
        : PrefsStatesProviderBase(store) {}

    void Load() override { LoadInternal(); }
    // Throws std::logic_error before the first Load.
    UserFlowStates& States() const override { return LoadedStates(); }
    void Save() override { SaveStates(); }

protected:
    std::string StatesPrefsKey() const override { return Key; }
    std::unique_ptr<UserFlowStates> CreateDefaultStates() override {
        return std::make_unique<UserFlowStates>();
    }
};

}  // namespace game
