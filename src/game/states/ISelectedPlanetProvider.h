#pragma once

namespace game {

class PlanetState;

// The saved state of the planet on screen.
class ISelectedPlanetProvider {
public:
    virtual ~ISelectedPlanetProvider() = default;
    virtual PlanetState* SelectedPlanetState() const = 0;  // none when no planet is selected
};

}  // namespace game
