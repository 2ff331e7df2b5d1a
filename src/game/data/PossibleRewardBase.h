#pragma once

#include <memory>

namespace game {

// An authored description of a reward that becomes a concrete reward only when it is won
// (an amount, income-dependent soft currency, a creature relative to the best one, a booster).
// Authored once under a name and shared by every table that names it.
class PossibleRewardBase {
public:
    virtual ~PossibleRewardBase() = default;

    // The kind's name, for messages ("CurrencyPossibleReward", ...).
    virtual const char* KindName() const = 0;
};

using PossibleRewardPtr = std::shared_ptr<const PossibleRewardBase>;

}  // namespace game
