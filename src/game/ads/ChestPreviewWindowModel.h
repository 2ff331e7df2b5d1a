#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"

namespace game {

class PlanetController;

// What the chest preview lists: the chest's possible rewards (income-dependent ones already turned
// into soft currency) and the planet the chest flew over.
struct ChestPreviewWindowModel {
    std::vector<PossibleRewardChance> PossibleRewards;
    PlanetController* Planet = nullptr;
};

}  // namespace game
