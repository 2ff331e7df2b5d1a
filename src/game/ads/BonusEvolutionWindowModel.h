#pragma once

namespace game {

class UnitController;
class UnitData;

// The creature offered a bonus evolution and the creature it would become.
struct BonusEvolutionWindowModel {
    UnitController* Unit = nullptr;
    const UnitData* NextUnitData = nullptr;
};

}  // namespace game
