#pragma once

namespace game {

class UnitController;

// Two creatures of one kind about to merge or just merged: A was dropped onto its partner B.
// A handler of a finished merge sets Refused when it found no place for the yield: both
// creatures then stay on the field.
struct CombineUnitsEventArgs {
    UnitController& UnitA;
    UnitController& UnitB;
    bool Refused = false;
};

}  // namespace game
