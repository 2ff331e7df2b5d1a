#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"

namespace game {

class PlanetController;

// What the opened chest's strip draws from, and the planet its reward goes to.
struct FlyingChestWindowModel {
    std::vector<PossibleRewardChance> PossibleRewards;
    PlanetController* Planet = nullptr;
};

}  // namespace game
