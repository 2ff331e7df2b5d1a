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

}  // namespace game
