#pragma once

#include <vector>

#include "game/data/PossibleRewardChance.h"

namespace game {

class Random;

// Weighted draws over reward tables.
class RandomUtils final {
public:
    // Draws r uniformly in [0, 1] and picks by GetRewardIndex; -1 for an empty table.
    static int GetRandomRewardIndex(const std::vector<PossibleRewardChance>& possibleRewardChances,
                                    Random& random);
    // The first index whose running sum of weights reaches total × r; -1 when none does.
    static int GetRewardIndex(const std::vector<PossibleRewardChance>& possibleRewardChances,
                              float r);
};

}  // namespace game
