#pragma once

namespace game {

class PlanetController;

// Which of the player's planets is on screen, which comes last, and which stands at a position
// of the authored planet list.
class IPlanetProvider {
public:
    virtual ~IPlanetProvider() = default;

    virtual PlanetController& CurrentPlanet() const = 0;
    // The player's planet that comes last in the authored list.
    virtual PlanetController* LastPlanet() const = 0;
    // The player's planet at that position of the authored list; null when not bought or beyond.
    virtual PlanetController* TryGetPlanetController(int planetIndex) const = 0;
};

}  // namespace game
