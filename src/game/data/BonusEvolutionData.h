#pragma once

#include "game/foundation/TimeSpan.h"

namespace game {

// When a merge may offer to evolve its result one step further for an advertisement: at most
// once per Interval, with probability Chance, for creatures whose global index lies between
// the highest opened index + MinLevelOffset and + MaxLevelOffset.
class BonusEvolutionData final {
public:
    BonusEvolutionData(int minLevelOffset, int maxLevelOffset, float chance, TimeSpan interval)
        : minLevelOffset(minLevelOffset),
          maxLevelOffset(maxLevelOffset),
          chance(chance),
          interval(interval) {}

    int MinLevelOffset() const { return minLevelOffset; }
    int MaxLevelOffset() const { return maxLevelOffset; }
    float Chance() const { return chance; }
    TimeSpan Interval() const { return interval; }

private:
    int minLevelOffset;
    int maxLevelOffset;
    float chance;
    TimeSpan interval;
};

}  // namespace game
