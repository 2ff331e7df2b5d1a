/*
 * Wraps one fixed currency amount as a possible reward; KindName identifies the kind to code that
 * sees only the base class.
 */
#pragma once

#include "game/data/PossibleRewardBase.h"
#include "game/foundation/CurrencyValue.h"

namespace game {

// Exactly this amount of this currency.
class CurrencyPossibleReward final : public PossibleRewardBase {
public:
    explicit CurrencyPossibleReward(CurrencyValue value) : value(std::move(value)) {}

    const CurrencyValue& Value() const { return value; }
    const char* KindName() const override { return "CurrencyPossibleReward"; }

private:
    CurrencyValue value;
};

}  // namespace game
