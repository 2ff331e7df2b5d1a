#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/BonusEvolutionData.h"
#include "game/data/StringMap.h"
#include "game/data/UnitData.h"
#include "game/data/UnitTapCriticalData.h"

namespace game {

// Every creature of every era by id, with the tap critical table, the bonus-evolution rules
// and how far below the best creature the creature shop stops.
class UnitsData final {
public:
    // Throws DuplicateKeyError when two creatures share an id.
    UnitsData(std::vector<UnitData> unitDatas, game::UnitTapCriticalData unitTapCriticalData,
              game::BonusEvolutionData bonusEvolutionData, int availableForBuyingIndexOffset);

    const game::UnitTapCriticalData& UnitTapCriticalData() const { return unitTapCriticalData; }
    const game::BonusEvolutionData& BonusEvolutionData() const { return bonusEvolutionData; }
    int AvailableForBuyingIndexOffset() const { return availableForBuyingIndexOffset; }
    // All creatures in authored order.
    const std::vector<UnitData>& UnitDatas() const { return unitDatas; }

    // Throws MissingKeyError for an id that is not a creature.
    const UnitData& GetUnitData(std::string_view id) const;
    bool ContainsUnitData(std::string_view id) const;

private:
    std::vector<UnitData> unitDatas;
    StringMap<std::size_t> unitsDictionary;  // id to position in unitDatas
    game::UnitTapCriticalData unitTapCriticalData;
    game::BonusEvolutionData bonusEvolutionData;
    int availableForBuyingIndexOffset;
};

}  // namespace game
