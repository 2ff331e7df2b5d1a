#pragma once

namespace game {

class IVersionProvider;
struct EconomyHandles;
struct GuiHandles;
struct LayoutHandles;
struct LevelHandles;
struct LocalizationHandles;
struct ScreensHandles;
struct ServicesHandles;
struct StartUpBasics;
struct StartUpContext;
struct StatesHandles;
struct WorldHandles;

// The start-up steps of the window framework, in the order the start-up runs them.

// Reads every window, level and scene template once: a broken one stops the start naming it,
// rather than the game when its window opens.
void CheckTemplates(StartUpBasics& basics);
// Makes the window stack from the template "Gui" and the game's window facade on it, with the
// localizator, the amount formatter, aspect adaptation and the window sounds.
void CreateWindowFacade(StartUpBasics& basics, const LocalizationHandles& localization,
                        const EconomyHandles& economy, const LayoutHandles& layout,
                        const ServicesHandles& services, GuiHandles& gui);
// Puts the loader's controller into its slot and opens the loader with the version.
void ShowLoaderWindow(StartUpContext& context, const IVersionProvider& versionProvider);
// Moves the loader's bar towards the progress (0 to 1).
void SetLoaderProgress(StartUpContext& context, float progress);
void CloseLoaderWindow(const GuiHandles& gui);
// Asks the pictures of every window and object template to be made ahead, a little in each
// frame, so that a window opened for the first time (the roulette's cabinet) does not hitch.
void WarmWindowPictures(StartUpContext& context);
// Opens the income panel and makes the era-full dialog's opener, and hands both to the world.
// Runs before the universe is made.
void OpenWorldWindows(StartUpBasics& basics, const GuiHandles& gui, const LevelHandles& level,
                      ScreensHandles& screens, WorldHandles& world);
// From here on a save the store could not write is shown to the player as a notice (its back
// key on the input controller's cancel stack).
void WatchSaveFailures(StartUpBasics& basics, const LevelHandles& level,
                       const StatesHandles& states, GuiHandles& gui);
// Once the loader has gone: tells the player that the saved progress could not be read and a
// new game started, when the store found its file damaged and moved it aside or a saved root
// could not be read and was replaced.
void ShowUnreadableProgressNotice(const StatesHandles& states, const GuiHandles& gui);

}  // namespace game
