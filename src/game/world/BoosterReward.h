#pragma once

#include "game/data/BoosterTypes.h"
#include "game/foundation/TimeSpan.h"
#include "game/world/RewardBase.h"

namespace game {

// More time on one booster.
class BoosterReward final : public RewardBase {
public:
    BoosterReward(BoosterTypes type, TimeSpan duration) : Type(type), Duration(duration) {}

    BoosterTypes Type;
    TimeSpan Duration;
};

}  // namespace game
