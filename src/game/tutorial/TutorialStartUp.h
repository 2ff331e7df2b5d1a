#pragma once

namespace game {

struct StartUpBasics;
struct StatesHandles;
struct TutorialHandles;

// Makes the tutorial on its saved progress (read and written through the states' progress
// reader-writer) and the moments that drive it.
void CreateTutorial(StartUpBasics& basics, const StatesHandles& states, TutorialHandles& tutorial);

}  // namespace game
