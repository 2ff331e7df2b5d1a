#pragma once

namespace game {

class IRoutineHost;
struct StartUpBasics;
struct StatesHandles;
struct TimeHandles;

// The start-up steps of the clocks and the world time, in the order the start-up runs them.

// The device's wall clock: the launch's, else the system's.
void OpenDeviceClock(StartUpBasics& basics, TimeHandles& time);
// Reads the time server's host and the web time address from the build settings and opens the
// network clients, unless the launch gave the UDP one.
void OpenNetworkClients(StartUpBasics& basics, TimeHandles& time);
// Asks the time server for the world time; the start-up waits while `time` says so.
void AskWorldTime(IRoutineHost& routineHost, TimeHandles& time);
// Starts the in-game clock on the saved game and steps it every frame.
void StartIngameClock(StartUpBasics& basics, const StatesHandles& states, TimeHandles& time);
// With a world time the in-game clock jumps to it and the game is saved; without one it runs on
// from its saved value.
void CatchUpWithWorldTime(const TimeHandles& time, const StatesHandles& states);

}  // namespace game
