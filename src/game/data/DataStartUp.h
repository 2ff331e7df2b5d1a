#pragma once

namespace game {

struct StartUpContext;

// The start-up step of the authored data: reads the database from the resources.
void LoadDatabase(StartUpContext& context);

}  // namespace game
