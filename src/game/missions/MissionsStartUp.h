#pragma once

namespace game {

struct StartUpContext;

// Makes the mission controller on the saved missions root (loading it) and the missions
// manager, stepped every frame after what came before it. Needs the universe, the balances,
// the game and missions states, the window facade and the notifications.
void CreateMissions(StartUpContext& context);

// Puts the three mission windows' controllers into the facade's slots. Needs the missions and
// the input controller's cancel stack.
void OpenMissionWindows(StartUpContext& context);

}  // namespace game
