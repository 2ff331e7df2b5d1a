#pragma once

namespace game {

struct StartUpBasics;
struct EconomyHandles;
struct StatesHandles;
struct TimeHandles;

// The start-up steps of the balances, in the order the start-up runs them.

// Makes the amount formatter of every window.
void CreateCurrencyFormater(StartUpBasics& basics, EconomyHandles& economy);
// Makes the balances on the saved game, on the in-game clock.
void CreateCurrencyController(StartUpBasics& basics, const StatesHandles& states,
                              const TimeHandles& time, EconomyHandles& economy);
// Starts the income routine on the main component. Runs once the world meets the level scene.
void StartIncome(StartUpBasics& basics, const TimeHandles& time, EconomyHandles& economy);

}  // namespace game
