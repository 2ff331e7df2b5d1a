#pragma once

#include "game/data/PossibleRewardBase.h"

namespace game {

// One row of a reward table: a possible reward and its relative weight.
struct PossibleRewardChance {
    float Chance = 0;
    PossibleRewardPtr Reward;
};

}  // namespace game
