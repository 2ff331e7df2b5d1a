/*
 * Supplies the game-specific steps of loading the saved game. Load lends the database and start
 * time to the base class's LoadInternal, which calls back into the hooks here: CreateDefaultStates
 * builds a new game when no usable text is stored, and CheckLoaded refuses a root whose selected
 * planet is missing.
 */
#include "game/states/PrefsGameStatesProvider.h"

#include <stdexcept>

#include "game/data/Database.h"
#include "game/foundation/CurrencyValue.h"
#include "game/states/StatesFormatError.h"

namespace game {

void PrefsGameStatesProvider::Load(const Database& data, DateTime startTime) {
    // Both fields must be set before LoadInternal, because the hooks LeaveOutUnknown and
    // CreateDefaultStates read them.
    database = &data;
    now = startTime;
    LoadInternal();
    database = nullptr;
}

std::unique_ptr<GameStates> PrefsGameStatesProvider::CreateDefaultStates() {
    const auto& planets = database->PlanetsData().PlanetDatas();
    if (planets.empty())
        throw std::logic_error("The database holds no planet to start the game on");
    auto states = std::make_unique<GameStates>();
    const int spinCap = database->CurrencyDatas().GetCurrencyData(CurrencyKeys::Spin).MaxCount();
    states->GetCurrencyStates().GetCurrencyState(CurrencyKeys::Spin).SetValue(BigInteger(spinCap));
    const PlanetData& firstPlanet = planets.front();
    PlanetState& planet = states->AddPlanetState(firstPlanet, database->ErasData(), now);
    planet.SetWasOpened(true);
    planet.EraStates().front()->AddEggState().SetPosition({0.5f, 0.5f});
    states->SetSelectedPlanetDataId(firstPlanet.Id());
    // The in-game clock starts now; left at the minimum it would run from year 1.
    states->SetLastIngameTime(now);
    states->SetClockUtcOffset(now.UtcOffset());
    return states;
}

void PrefsGameStatesProvider::CheckLoaded(const GameStates& states) const {
    // LoadInternal calls this after LeaveOutUnknown, so a selected planet dropped there is caught
    // too; the throw leads to a default game.
    if (states.SelectedPlanetState() == nullptr) {
        throw StatesFormatError("JSON /_selectedPlanetDataId: the selected planet \"" +
                                states.SelectedPlanetDataId() +
                                "\" is not among the saved planets");
    }
}

}  // namespace game
