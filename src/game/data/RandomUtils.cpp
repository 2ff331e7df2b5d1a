/*
 * Picks a table row by scaling r to the sum of the weights and walking their running sum.
 */
#include "game/data/RandomUtils.h"

#include "game/foundation/Random.h"

namespace game {

int RandomUtils::GetRandomRewardIndex(
    const std::vector<PossibleRewardChance>& possibleRewardChances, Random& random) {
    return GetRewardIndex(possibleRewardChances, random.Range(0.0f, 1.0f));
}

int RandomUtils::GetRewardIndex(const std::vector<PossibleRewardChance>& possibleRewardChances,
                                float r) {
    float total = 0;
    for (const PossibleRewardChance& entry : possibleRewardChances) total += entry.Chance;
    // Weights need not add up to 1: weights 1 and 3 with r 0.5 give target 2, and the running sums
    // 1 and 4 select index 1.
    const float target = total * r;
    float runningSum = 0;
    for (std::size_t i = 0; i < possibleRewardChances.size(); ++i) {
        runningSum += possibleRewardChances[i].Chance;
        if (target <= runningSum) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game
