#pragma once

#include <string>
#include <vector>

#include "game/data/RouletteSlotRewardData.h"

namespace game {

// One roulette symbol. Chances[0] is its weight on the first reel, Chances[1] the chance that
// the second reel repeats it, Chances[2] the chance that the third reel repeats it too.
class RouletteSlotData final {
public:
    RouletteSlotData(std::string id, std::string icon, std::vector<float> chances,
                     std::vector<RouletteSlotRewardData> rouletteSlotRewardDatas)
        : id(std::move(id)),
          icon(std::move(icon)),
          chances(std::move(chances)),
          rouletteSlotRewardDatas(std::move(rouletteSlotRewardDatas)) {}

    const std::string& Id() const {
        return id;
    }  // "Creature_low" and "Creature_high" are creatures
    const std::string& Icon() const { return icon; }
    const std::vector<float>& Chances() const { return chances; }
    const std::vector<RouletteSlotRewardData>& RouletteSlotRewardDatas() const {
        return rouletteSlotRewardDatas;
    }

    // The first reward entry for exactly `count` equal symbols, or nullptr.
    const RouletteSlotRewardData* TryGetRewardData(int count) const;

private:
    std::string id;
    std::string icon;
    std::vector<float> chances;
    std::vector<RouletteSlotRewardData> rouletteSlotRewardDatas;
};

}  // namespace game
