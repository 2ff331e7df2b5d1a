#pragma once

#include "game/states/GameStates.h"
#include "game/states/IGameStatesProvider.h"
#include "game/states/IGameStatesProviderReadOnly.h"
#include "game/states/PrefsStatesProviderBase.h"

namespace game {

// Keeps "GameStates" in the preference store. A first start (or a damaged text) gets the
// default game: the first planet of the database with its start era and one egg in the middle,
// spins at their cap, that planet selected, and the in-game clock at the start time.
class PrefsGameStatesProvider final : public PrefsStatesProviderBase<GameStates>,
                                      public IGameStatesProvider,
                                      public IGameStatesProviderReadOnly {
public:
    static constexpr const char* Key = "GameStates";

    explicit PrefsGameStatesProvider(platform::PreferenceStore& store)
        : PrefsStatesProviderBase(store) {}

    void Load(const Database& database, DateTime now) override;
    void Reset() override { ResetInternal(); }
    GameStates& States() const override { return LoadedStates(); }
    void Save() override { SaveStates(); }

protected:
    std::string StatesPrefsKey() const override { return Key; }
    std::unique_ptr<GameStates> CreateDefaultStates() override;
    // A root without the planet it has selected cannot be played.
    void CheckLoaded(const GameStates& states) const override;
    std::vector<std::string> LeaveOutUnknown(GameStates& states) const override {
        return states.LeaveOutUnknownIds(*database);
    }

private:
    const Database* database = nullptr;  // only while loading
    DateTime now;
};

}  // namespace game
