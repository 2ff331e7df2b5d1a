/*
 * Describes a booster reward as plain data, fixed at construction and only read afterwards.
 * KindName lets code that holds just a PossibleRewardBase tell this kind from others.
 */
#pragma once

#include "game/data/BoosterTypes.h"
#include "game/data/PossibleRewardBase.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// A booster of this type for this long.
class BoosterPossibleReward final : public PossibleRewardBase {
public:
    BoosterPossibleReward(BoosterTypes type, TimeSpan duration) : type(type), duration(duration) {}

    BoosterTypes Type() const { return type; }
    TimeSpan Duration() const { return duration; }
    const char* KindName() const override { return "BoosterPossibleReward"; }

private:
    BoosterTypes type;
    TimeSpan duration;
};

}  // namespace game
