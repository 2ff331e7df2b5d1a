#pragma once

#include <utility>

#include "game/foundation/CurrencyValue.h"
#include "game/world/RewardBase.h"

namespace game {

// An amount of one currency, added to the balance.
class CurrencyReward final : public RewardBase {
public:
    explicit CurrencyReward(CurrencyValue value) : Value(std::move(value)) {}

    CurrencyValue Value;
};

}  // namespace game
