#pragma once

#include "game/foundation/PoolBase.h"
#include "game/states/EggState.h"

namespace game {

// Recycles the egg entries of one era.
class EggStatePool final : public PoolBase<EggState> {
protected:
    std::unique_ptr<EggState> CreateItem() override { return std::make_unique<EggState>(); }
};

}  // namespace game
