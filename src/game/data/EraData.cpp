#include "game/data/EraData.h"

namespace game {

EraData::EraData(std::string id, std::string name, std::string newEraBigIcon,
                 std::vector<std::string> unitDataIds, std::string background,
                 std::string newEraIcon, std::string eraIconDefault, std::string eraIconSelected,
                 std::vector<std::string> nextEraIds)
    : id(std::move(id)),
      name(std::move(name)),
      newEraBigIcon(std::move(newEraBigIcon)),
      unitDataIds(std::move(unitDataIds)),
      background(std::move(background)),
      newEraIcon(std::move(newEraIcon)),
      eraIconDefault(std::move(eraIconDefault)),
      eraIconSelected(std::move(eraIconSelected)),
      nextEraIds(std::move(nextEraIds)) {}

int EraData::GetUnitDataIndex(std::string_view unitDataId) const {
    for (std::size_t i = 0; i < unitDataIds.size(); ++i) {
        if (unitDataIds[i] == unitDataId) return static_cast<int>(i);
    }
    return -1;
}

bool EraData::ContainsUnitData(std::string_view unitDataId) const {
    return GetUnitDataIndex(unitDataId) >= 0;
}

bool EraData::IsLastUnit(std::string_view unitDataId) const {
    return GetUnitDataIndex(unitDataId) + 1 == static_cast<int>(unitDataIds.size());
}

}  // namespace game
