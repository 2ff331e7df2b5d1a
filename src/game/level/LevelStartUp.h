#pragma once

namespace game {

struct StartUpContext;

// The start-up steps of the level scene, in the order the start-up runs them.

// Finds the scene's input controller; a scene without one is a broken scene file.
void FindInputController(StartUpContext& context);
// Finds the scene's level scene and readies what the universe needs of it before it is built:
// the field's views, the creatures' wandering (on the game's one random source, made here when
// no step made it before). The field's sounds and pulses come from the services. A scene without
// one is a broken scene file.
void PrepareLevelScene(StartUpContext& context);
// Starts the merge hint over the field: the scene's hint view, the era panel's pointer for a
// full field, the settings' switch, and every touch to withdraw it. It keeps quiet during a
// tutorial step, under a dialog and while the loader shows. Needs the universe, the tutorial,
// the main screens and the window facade.
void StartMergeHint(StartUpContext& context);

}  // namespace game
