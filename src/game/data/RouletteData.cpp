/*
 * Finds a symbol by scanning; the result points into this roulette's own vector.
 */
#include "game/data/RouletteData.h"

namespace game {

const RouletteSlotData* RouletteData::GetRouletteSlotData(std::string_view id) const {
    for (const RouletteSlotData& slot : rouletteSlotDatas) {
        if (slot.Id() == id) return &slot;
    }
    return nullptr;
}

}  // namespace game
