#pragma once

namespace game {

struct StartUpContext;

// The start-up steps of the clocks and the world time, in the order the start-up runs them.

// The device's wall clock: the launch's, else the system's.
void OpenDeviceClock(StartUpContext& context);
// Reads the time server's host and the web time address from the build settings and opens the
// network clients, unless the launch gave the UDP one.
void OpenNetworkClients(StartUpContext& context);
// Asks the time server for the world time; the start-up waits while the context says so.
void AskWorldTime(StartUpContext& context);
// Starts the in-game clock on the saved game and steps it every frame. Needs the game states.
void StartIngameClock(StartUpContext& context);
// With a world time the in-game clock jumps to it and the game is saved; without one it runs on
// from its saved value.
void CatchUpWithWorldTime(StartUpContext& context);

}  // namespace game
