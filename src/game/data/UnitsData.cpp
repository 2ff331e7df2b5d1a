/*
 * Looks creatures up by id through an index of positions, while the vector keeps the authored
 * order. The constructor fills the index once, so it stays right only while unitDatas is neither
 * reordered nor shortened.
 */
#include "game/data/UnitsData.h"

#include "game/data/DuplicateKeyError.h"
#include "game/data/MissingKeyError.h"

namespace game {

UnitsData::UnitsData(std::vector<UnitData> unitDatas, game::UnitTapCriticalData unitTapCriticalData,
                     game::BonusEvolutionData bonusEvolutionData, int availableForBuyingIndexOffset)
    : unitDatas(std::move(unitDatas)),
      unitTapCriticalData(std::move(unitTapCriticalData)),
      bonusEvolutionData(bonusEvolutionData),
      availableForBuyingIndexOffset(availableForBuyingIndexOffset) {
    // `this->` is needed: the plain name means the parameter, which is already moved from and
    // empty.
    for (std::size_t i = 0; i < this->unitDatas.size(); ++i) {
        const std::string& id = this->unitDatas[i].Id();
        // emplace keeps the first entry and reports false on a repeat: "a", "b", "a" throws at
        // position 2.
        if (!unitsDictionary.emplace(id, i).second) {
            throw DuplicateKeyError("Creature id \"" + id + "\" is used twice", id);
        }
    }
}

const UnitData& UnitsData::GetUnitData(std::string_view id) const {
    const auto found = unitsDictionary.find(id);
    if (found == unitsDictionary.end()) {
        throw MissingKeyError("No creature with id \"" + std::string(id) + "\"");
    }
    return unitDatas[found->second];
}

bool UnitsData::ContainsUnitData(std::string_view id) const {
    return unitsDictionary.find(id) != unitsDictionary.end();
}

}  // namespace game
