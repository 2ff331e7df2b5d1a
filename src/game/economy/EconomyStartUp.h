#pragma once

namespace game {

struct StartUpContext;

// The start-up steps of the balances, in the order the start-up runs them.

// Makes the amount formatter of every window. Needs nothing.
void CreateCurrencyFormater(StartUpContext& context);
// Makes the balances on the saved game. Needs the game states and the in-game clock.
void CreateCurrencyController(StartUpContext& context);
// Starts the income routine on the main component. Runs once the world meets the level scene.
void StartIncome(StartUpContext& context);

}  // namespace game
