#pragma once

namespace game {

struct StartUpBasics;

// The start-up step of the authored data: reads the database from the resources.
void LoadDatabase(StartUpBasics& basics);

}  // namespace game
