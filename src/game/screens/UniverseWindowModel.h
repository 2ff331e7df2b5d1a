#pragma once

#include <string>

namespace game {

// What the universe map marks: the planet on screen.
struct UniverseWindowModel {
    std::string SelectedPlanetId;
};

}  // namespace game
