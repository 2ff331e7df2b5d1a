/*
 * Matches the count exactly, so an entry for two symbols never serves three.
 */
#include "game/data/RouletteSlotData.h"

namespace game {

const RouletteSlotRewardData* RouletteSlotData::TryGetRewardData(int count) const {
    for (const RouletteSlotRewardData& entry : rouletteSlotRewardDatas) {
        if (entry.SlotsCount == count) return &entry;
    }
    return nullptr;
}

}  // namespace game
