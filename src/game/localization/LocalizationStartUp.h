#pragma once

namespace game {

struct StartUpBasics;
struct LocalizationHandles;
struct StatesHandles;

// Starts localization in the language the settings chose (a language given on the command line
// is chosen for this run).
void StartLocalization(StartUpBasics& basics, const StatesHandles& states,
                       LocalizationHandles& localization);

}  // namespace game
