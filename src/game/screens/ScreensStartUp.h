#pragma once

namespace game {

struct StartUpContext;

// The start-up steps of the main screens, in the order the start-up runs them.

// Makes the window slots of the panels' buttons, the new-creature, new-era and era choice
// dialogs and the era panel's controller, and hands them to the world. Runs before the
// universe is made; needs the facade, the input controller and the balances.
void CreateMainScreens(StartUpContext& context);
// Opens the top panel and the era panel on the selected planet and gives the field the area
// between them. Runs once the world has met the level scene.
void ShowMainScreens(StartUpContext& context);

// Starts the merge hint over the field: the scene's hint view, the era panel's pointer for a
// full field, the settings' switch, and every touch to withdraw it. It keeps quiet during a
// tutorial step, under a dialog and while the loader shows. Needs the universe, the tutorial,
// the main screens and the window facade.
void StartMergeHint(StartUpContext& context);

}  // namespace game
