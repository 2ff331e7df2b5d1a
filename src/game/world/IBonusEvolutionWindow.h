#pragma once

#include "engine/core/Event.h"

namespace game {

class UnitController;
class UnitData;

// The offer to evolve a creature at once into the next one for an advertisement.
class IBonusEvolutionWindow {
public:
    virtual ~IBonusEvolutionWindow() = default;

    // The player watched the advertisement: evolve `unit` into `nextUnitData`.
    engine::Event<UnitController&, const UnitData&> BonusEvolutionClaimed;

    virtual void ShowBonusEvolution(UnitController& unit, const UnitData& nextUnitData) = 0;
};

}  // namespace game
