#pragma once

namespace game {

struct StartUpContext;

// Makes the slot machine's controller and sounds (on the audio manager) and hands the controller to
// the window facade, which opens it for the selected planet. Needs the universe, the balances, the
// game states, the in-game clock, the input controller's cancel stack and the random source.
void CreateRouletteWindow(StartUpContext& context);

}  // namespace game
