#pragma once

#include <string>
#include <utility>

#include "game/world/RewardBase.h"

namespace game {

// One creature of the selected planet, placed on its era in a box.
class CreatureReward final : public RewardBase {
public:
    explicit CreatureReward(std::string unitId) : UnitId(std::move(unitId)) {}

    std::string UnitId;
};

}  // namespace game
