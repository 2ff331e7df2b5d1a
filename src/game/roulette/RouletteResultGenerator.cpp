/*
 * Turns the roulette data into weighted draws of three symbol ids. The constructor checks the data
 * and copies ids and chances, so later draws work from slotInfos alone. Generate gets its first
 * symbol from FirstSlot, then uses that symbol's second and third chances to repeat it, with
 * RandomSlotId filling the other reels.
 */
#include "game/roulette/RouletteResultGenerator.h"

#include <stdexcept>

#include "game/data/CurrencyPossibleReward.h"
#include "game/data/RouletteData.h"
#include "game/foundation/Random.h"

namespace game {

RouletteResultGenerator::RouletteResultGenerator(const RouletteData& rouletteData, Random& random)
    : random(random) {
    const std::vector<RouletteSlotData>& slots = rouletteData.RouletteSlotDatas();
    if (slots.size() < 2) throw std::invalid_argument("The roulette needs at least two symbols");
    for (const RouletteSlotData& slot : slots) {
        if (slot.Chances().size() < 3) {
            throw std::invalid_argument("Roulette symbol " + slot.Id() +
                                        " needs three chances, has " +
                                        std::to_string(slot.Chances().size()));
        }
        slotInfos.push_back({slot.Id(), slot.Chances()});
        firstReelWeight += slot.Chances()[0];
        // Only the first reward entry of a symbol is examined, and the search ends at the first
        // symbol that pays "Spin".
        if (spinSlotIndex >= 0 || slot.RouletteSlotRewardDatas().empty()) continue;
        const auto* currency = dynamic_cast<const CurrencyPossibleReward*>(
            slot.RouletteSlotRewardDatas().front().PossibleReward.get());
        if (currency != nullptr && currency->Value().Currency == "Spin") {
            spinSlotIndex = static_cast<int>(slotInfos.size()) - 1;
            spinSlotAmount = currency->Value().Value;
        }
    }
    // Leaving the spins symbol out must leave something to draw.
    if (spinSlotIndex >= 0 && !(firstReelWeight - slotInfos[spinSlotIndex].Chances[0] > 0))
        spinSlotIndex = -1;
    // Written as a negation so that NaN is refused too; FirstSlot divides by this sum.
    if (!(firstReelWeight > 0))
        throw std::invalid_argument("The roulette symbols have no first-reel weight");
}

RouletteResultGenerator::Result RouletteResultGenerator::Generate(const BigInteger& spins,
                                                                  int maxSpins) {
    const SlotInfo& first = FirstSlot(spins, maxSpins);
    Result result{first.Id, {}, {}};
    // The third chance counts only once the second reel has matched. If it then fails, the first
    // symbol is excluded, so three of a kind needs both chances to succeed.
    if (random.NextFloat() <= first.Chances[1]) {
        result[1] = first.Id;
        result[2] = random.NextFloat() <= first.Chances[2] ? first.Id : RandomSlotId(first.Id);
    } else {
        result[1] = RandomSlotId(first.Id);
        // Nothing is excluded here: A, B, A and A, B, B are both possible, but not three alike,
        // since reel two already differs.
        result[2] = RandomSlotId();
    }
    return result;
}

// With a cap of 50 and a spins prize of 5, the spins symbol is left out from 46 spins on; at 45
// the prize still fits exactly.
const RouletteResultGenerator::SlotInfo& RouletteResultGenerator::FirstSlot(const BigInteger& spins,
                                                                            int maxSpins) {
    // With the cap this close, a spins win would mostly be thrown away.
    const int excluded =
        spinSlotIndex >= 0 && maxSpins > 0 && spins > BigInteger(maxSpins) - spinSlotAmount
            ? spinSlotIndex
            : -1;
    // Every pass has a positive chance to choose one of the other symbols, which have weight.
    while (true) {
        // Weights 2, 1, 1 give trial chances of 0.5, 0.25 and 0.25, so the second symbol wins a
        // pass with 0.5 * 0.25 = 0.125. A pass may choose nothing and is then repeated. An
        // excluded symbol's weight stays in the sum, so leaving it out only makes empty passes
        // likelier.
        for (std::size_t i = 0; i < slotInfos.size(); ++i) {
            if (static_cast<int>(i) == excluded) continue;
            if (random.NextFloat() <= slotInfos[i].Chances[0] / firstReelWeight)
                return slotInfos[i];
        }
    }
}

// Draws again until the id differs, which needs at least one symbol with another id. The reference
// points into slotInfos, which does not change after construction.
const std::string& RouletteResultGenerator::RandomSlotId(const std::string& excludeId) {
    while (true) {
        const SlotInfo& slot = slotInfos[random.NextInt(0, static_cast<int>(slotInfos.size()))];
        if (excludeId.empty() || slot.Id != excludeId) return slot.Id;
    }
}

}  // namespace game
