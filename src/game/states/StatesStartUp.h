#pragma once

namespace game {

struct StartUpBasics;
struct StatesHandles;
struct TimeHandles;

// The start-up steps of the saved roots, in the order the start-up runs them.

// Opens the store the roots are saved in, unless the launch gave one, and hands the saves asked
// during each frame to it at the frame's end.
void OpenPreferenceStore(StartUpBasics& basics, StatesHandles& states);
// Loads the settings in the language of the launch, else of the system.
void LoadSettingsStates(StartUpBasics& basics, StatesHandles& states);
// Loads the game's progress, dated by the world time when the time server answered (which it
// puts into the clock's saved offset from universal time), and makes the reader-writer of the
// rest of the progress.
void LoadGameStates(StartUpBasics& basics, TimeHandles& time, StatesHandles& states);
void LoadVipStates(StartUpBasics& basics, StatesHandles& states);
void LoadPrivacyPolicyStates(StartUpBasics& basics, StatesHandles& states);
void LoadUserFlowStates(StartUpBasics& basics, StatesHandles& states);
// Makes the missions root; the mission controller loads it when it initializes.
void CreateMissionsStates(StartUpBasics& basics, StatesHandles& states);
// Notes the in-game time of the very first start.
void RecordFirstEnterTime(const TimeHandles& time, StatesHandles& states);

}  // namespace game
