#pragma once

namespace game {

struct StartUpContext;

// The start-up steps of the level scene, in the order the start-up runs them.

// Finds the scene's input controller; a scene without one is a broken scene file.
void FindInputController(StartUpContext& context);
// The back key with nothing open ends the game: the bottom entry of the cancel stack.
void QuitOnBackKey(StartUpContext& context);

}  // namespace game
