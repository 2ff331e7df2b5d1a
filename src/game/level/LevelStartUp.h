#pragma once

namespace game {

struct StartUpBasics;
struct LevelHandles;

// The start-up steps of the level scene, in the order the start-up runs them.

// Finds the scene's input controller; a scene without one is a broken scene file.
void FindInputController(StartUpBasics& basics, LevelHandles& level);
// Finds the scene's level scene and readies what the universe needs of it before it is built:
// the field's views, the creatures' wandering (on the game's one random source, made here when
// no step made it before). The field's sounds and pulses come from the services. A scene without
// one is a broken scene file.
void PrepareLevelScene(StartUpBasics& basics, LevelHandles& level);

}  // namespace game
