#pragma once

#include "game/data/PossibleRewardBase.h"

namespace game {

// What SlotsCount equal symbols of a roulette slot pay.
struct RouletteSlotRewardData {
    int SlotsCount = 0;
    PossibleRewardPtr PossibleReward;
};

}  // namespace game
