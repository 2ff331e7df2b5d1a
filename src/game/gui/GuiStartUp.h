#pragma once

namespace game {

class IVersionProvider;
struct StartUpContext;

// The start-up steps of the window framework, in the order the start-up runs them.

// Reads every window, level and scene template once: a broken one stops the start naming it,
// rather than the game when its window opens.
void CheckTemplates(StartUpContext& context);
// Makes the window stack from the template "Gui" and the game's window facade on it, with the
// localizator, the amount formatter, aspect adaptation and the window sounds. Needs the steps
// before it.
void CreateWindowFacade(StartUpContext& context);
// Puts the loader's controller into its slot and opens the loader with the version.
void ShowLoaderWindow(StartUpContext& context, const IVersionProvider& versionProvider);
// Moves the loader's bar towards the progress (0 to 1).
void SetLoaderProgress(StartUpContext& context, float progress);
void CloseLoaderWindow(StartUpContext& context);
// Asks the pictures of every window and object template to be made ahead, a little in each
// frame, so that a window opened for the first time (the roulette's cabinet) does not hitch.
void WarmWindowPictures(StartUpContext& context);
// Opens the income panel and makes the era-full dialog's opener, and hands both to the world.
// Runs before the universe is made.
void OpenWorldWindows(StartUpContext& context);
// From here on a save the store could not write is shown to the player as a notice. Needs the
// window facade and the input controller's cancel stack.
void WatchSaveFailures(StartUpContext& context);
// Once the loader has gone: tells the player that the saved progress could not be read and a
// new game started, when the store found its file damaged and moved it aside or a saved root
// could not be read and was replaced.
void ShowUnreadableProgressNotice(StartUpContext& context);

}  // namespace game
