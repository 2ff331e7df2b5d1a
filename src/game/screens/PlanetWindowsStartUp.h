#pragma once

namespace game {

struct StartUpContext;

// Makes the planet's windows (creatures shop, catalog, universe map, upgrades) and hands them
// to the window facade. Needs the facade, the database, the universe, the balances, the game
// states, the input controller and the era-full dialog.
void CreatePlanetWindows(StartUpContext& context);

}  // namespace game
