#pragma once

namespace game {

struct StartUpContext;

// The start-up steps of the saved roots, in the order the start-up runs them.

// Opens the store the roots are saved in, unless the launch gave one, and hands the saves asked
// during each frame to it at the frame's end.
void OpenPreferenceStore(StartUpContext& context);
// Loads the settings in the language of the launch, else of the system. Needs the database.
void LoadSettingsStates(StartUpContext& context);
// Loads the game's progress, dated by the world time when the time server answered, and makes
// the reader-writer of the rest of the progress.
void LoadGameStates(StartUpContext& context);
void LoadVipStates(StartUpContext& context);
void LoadPrivacyPolicyStates(StartUpContext& context);
void LoadUserFlowStates(StartUpContext& context);
// Makes the missions root; the mission controller loads it when it initializes.
void CreateMissionsStates(StartUpContext& context);
// Notes the in-game time of the very first start. Needs the in-game clock.
void RecordFirstEnterTime(StartUpContext& context);

}  // namespace game
