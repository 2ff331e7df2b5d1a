#pragma once

#include "game/foundation/PoolBase.h"
#include "game/states/UnitState.h"

namespace game {

// Recycles the unit entries of one era; a new entry stands for one creature.
class UnitStatePool final : public PoolBase<UnitState> {
protected:
    std::unique_ptr<UnitState> CreateItem() override { return std::make_unique<UnitState>(); }
};

}  // namespace game
