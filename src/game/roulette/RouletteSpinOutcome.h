#pragma once

#include <memory>
#include <string>

#include "game/foundation/CurrencyValue.h"
#include "game/roulette/RouletteResultGenerator.h"
#include "game/world/RewardBase.h"

namespace game {

// What one paid spin drew and won. The reward is already credited and saved when the outcome
// exists; the window only shows it.
struct RouletteSpinOutcome {
    enum class RewardKind { None, Coins, Crystals, Spins, Creature };

    RouletteResultGenerator::Result SlotIds;
    // The price that was paid: the spins price, or the hard-currency one when spins ran out.
    CurrencyValue Paid;
    bool PaidWithSpins = false;
    RewardKind Kind = RewardKind::None;
    std::shared_ptr<const RewardBase> Reward;  // empty when the spin won nothing
    CurrencyValue Amount;                      // the currency won (Coins, Crystals, Spins)
    std::string CreatureId;                    // the creature won (Creature)
    bool BigMoney = false;                     // three of a kind of a currency symbol
};

}  // namespace game
