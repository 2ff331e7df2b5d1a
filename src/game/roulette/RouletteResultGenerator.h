#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/foundation/BigInteger.h"

namespace game {

class Random;
class RouletteData;

// Draws the three symbols of a spin before the reels move. The first reel is a run of
// independent trials over the symbols in data order (earlier symbols are favoured); reels two
// and three repeat the first symbol with its own chances or show another. While the spins are
// nearly full, the spins symbol is left out of the first reel so that a win cannot overflow
// the cap by much.
class RouletteResultGenerator final {
public:
    using Result = std::array<std::string, 3>;

    // Throws std::invalid_argument on data the draw cannot work with: fewer than two symbols,
    // a symbol with fewer than three chances, or no first-reel weight at all.
    RouletteResultGenerator(const RouletteData& rouletteData, Random& random);

    // `spins` is the current spin balance, `maxSpins` its cap (0 or less: no cap).
    Result Generate(const BigInteger& spins, int maxSpins);

    // A uniformly chosen symbol id other than `excludeId` (none excluded when it is empty).
    const std::string& RandomSlotId(const std::string& excludeId = {});

private:
    struct SlotInfo {
        std::string Id;
        std::vector<float> Chances;
    };

    const SlotInfo& FirstSlot(const BigInteger& spins, int maxSpins);

    std::vector<SlotInfo> slotInfos;
    float firstReelWeight = 0;
    int spinSlotIndex = -1;  // the first symbol whose first reward is spins, or -1
    BigInteger spinSlotAmount;
    Random& random;
};

}  // namespace game
