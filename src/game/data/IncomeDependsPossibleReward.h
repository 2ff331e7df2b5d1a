#pragma once

#include "game/data/PossibleRewardBase.h"

namespace game {

// Soft currency worth Modificator seconds of the current income.
class IncomeDependsPossibleReward final : public PossibleRewardBase {
public:
    explicit IncomeDependsPossibleReward(int modificator) : modificator(modificator) {}

    int Modificator() const { return modificator; }
    const char* KindName() const override { return "IncomeDependsPossibleReward"; }

private:
    int modificator;
};

}  // namespace game
