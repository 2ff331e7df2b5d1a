#pragma once

namespace game {

class UnitData;
class UnitState;

// What a creature controller shows: the creature's kind and its saved entry on the field.
struct UnitModel {
    const UnitData* Data = nullptr;
    UnitState* State = nullptr;
};

}  // namespace game
