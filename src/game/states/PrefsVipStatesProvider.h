/*
 * Ties one state type to the shared JSON storage of the base, which runs the steps and asks this
 * class for the key and the default root. The reference from States stays good until another Load,
 * which puts a new root in place of the old.
 */
#pragma once

#include "game/states/IVipStatesProvider.h"
#include "game/states/IVipStatesProviderReadOnly.h"
#include "game/states/PrefsStatesProviderBase.h"
#include "game/states/VipStates.h"

namespace game {

// Keeps "VipStates" in the preference store; the default has never claimed the daily reward.
class PrefsVipStatesProvider final : public PrefsStatesProviderBase<VipStates>,
                                     public IVipStatesProvider,
                                     public IVipStatesProviderReadOnly {
public:
    static constexpr const char* Key = "VipStates";

    explicit PrefsVipStatesProvider(platform::PreferenceStore& store)
        : PrefsStatesProviderBase(store) {}

    void Load() override { LoadInternal(); }
    VipStates& States() const override { return LoadedStates(); }
    // Writes the whole root, and throws std::logic_error if none is loaded.
    void Save() override { SaveStates(); }

protected:
    std::string StatesPrefsKey() const override { return Key; }
    std::unique_ptr<VipStates> CreateDefaultStates() override {
        return std::make_unique<VipStates>();
    }
};

}  // namespace game
