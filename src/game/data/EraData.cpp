/*
 * Answers where a creature stands in its era; all three queries rest on one linear search by id.
 */
#include "game/data/EraData.h"

namespace game {

int EraData::GetUnitDataIndex(std::string_view unitDataId) const {
    for (std::size_t i = 0; i < fields.unitDataIds.size(); ++i) {
        if (fields.unitDataIds[i] == unitDataId) return static_cast<int>(i);
    }
    return -1;
}

bool EraData::ContainsUnitData(std::string_view unitDataId) const {
    return GetUnitDataIndex(unitDataId) >= 0;
}

bool EraData::IsLastUnit(std::string_view unitDataId) const {
    // An absent id gives -1 + 1 = 0, which matches only an empty era; of three creatures, index 2
    // gives 3.
    return GetUnitDataIndex(unitDataId) + 1 == static_cast<int>(fields.unitDataIds.size());
}

}  // namespace game
