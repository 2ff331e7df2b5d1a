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
// Opens the income panel and makes the era-full dialog's opener, and hands both to the world.
// Runs before the universe is made.
void OpenWorldWindows(StartUpContext& context);

}  // namespace game
