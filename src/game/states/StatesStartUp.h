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
// From here on a save the store could not write is shown to the player as a notice. Needs the
// window facade and the input controller's cancel stack.
void WatchSaveFailures(StartUpContext& context);
// Once the loader has gone: tells the player that the saved progress could not be read and a
// new game started, when the store found its file damaged and moved it aside or a saved root
// could not be read and was replaced.
void ShowUnreadableProgressNotice(StartUpContext& context);
// Notes the in-game time of the very first start. Needs the in-game clock.
void RecordFirstEnterTime(StartUpContext& context);

}  // namespace game
