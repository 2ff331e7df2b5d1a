#pragma once

namespace game {

struct StartUpContext;

// Makes the game's one random source, hands it to the scene's spawn area, and builds the
// universe on the saved game. Needs the database, the game states, the in-game clock and the
// balances; from then on the universe is the balances' income source.
void CreateUniverse(StartUpContext& context);

// Makes the user-flow steps on the universe's milestones. Needs the universe and the user-flow
// states.
void CreateUserFlow(StartUpContext& context);
// Sends the first-day return when this start comes more than a day after the first. After the
// analytics, so that their consent gate hears it.
void SendFirstDayReturn(StartUpContext& context);

// Shows the selected planet on the level scene when there is one (the world runs without views
// otherwise), and offers the piggy bank for the time away: the world time minus the saved
// in-game clock. Runs before the clock jumps to the world time.
void ConnectWorldToLevelScene(StartUpContext& context);

}  // namespace game
