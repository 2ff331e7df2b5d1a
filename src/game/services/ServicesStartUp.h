#pragma once

namespace game {

struct StartUpContext;

// Makes the sounds of buttons and dialogs, played while the settings have sounds on. Needs the
// settings.
void CreateWindowSounds(StartUpContext& context);
// The back key with nothing open asks whether to leave the game: the bottom entry of the cancel
// stack opens the exit question. Needs the window facade and the input controller.
void AskBeforeQuitting(StartUpContext& context);

}  // namespace game
