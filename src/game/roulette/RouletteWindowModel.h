#pragma once

namespace game {

class PlanetController;

// The roulette window of one planet: the planet whose creatures the creature symbols show and
// win (the selected planet).
struct RouletteWindowModel {
    PlanetController* Planet = nullptr;
};

}  // namespace game
