#pragma once

namespace game {

struct StartUpContext;

// The start-up steps of the level scene, in the order the start-up runs them.

// Finds the scene's input controller; a scene without one is a broken scene file.
void FindInputController(StartUpContext& context);

}  // namespace game
