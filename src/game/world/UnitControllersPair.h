#pragma once

namespace game {

class UnitController;

// Two creatures whose merge is running.
struct UnitControllersPair {
    UnitController* UnitA = nullptr;
    UnitController* UnitB = nullptr;

    bool Contains(const UnitController& unit) const { return UnitA == &unit || UnitB == &unit; }
};

}  // namespace game
