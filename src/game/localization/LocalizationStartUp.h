#pragma once

namespace game {

struct StartUpContext;

// Starts localization in the language the settings chose (a language given on the command line
// is chosen for this run). Needs the database and the settings.
void StartLocalization(StartUpContext& context);

}  // namespace game
