#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"

namespace game {

class PlanetController;

// The interstitial's gift: the planet a won creature goes to and the rewards to draw from.
struct InterstitionRewardWindowModel {
    PlanetController* Planet = nullptr;
    std::vector<PossibleRewardChance> PossibleRewards;
};

}  // namespace game
