#pragma once

namespace game {

struct StartUpContext;

// Makes the tutorial on its saved progress and the moments that drive it. Needs the database
// and the tutorial's progress reader-writer (made with the game states).
void CreateTutorial(StartUpContext& context);

}  // namespace game
