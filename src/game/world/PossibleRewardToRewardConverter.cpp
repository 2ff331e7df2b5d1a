/*
 * Picks the concrete reward by testing the runtime type of the authored one, branch by branch, and
 * returns from the first that matches. Income amounts and creature levels are resolved here
 * against live values, while plain currency, boosters and random creatures carry their authored
 * numbers over unchanged. An input that fits no branch ends in an exception, so the caller never
 * receives null.
 */
#include "game/world/PossibleRewardToRewardConverter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/data/BoosterPossibleReward.h"
#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/RandomCreaturePossibleReward.h"
#include "game/world/BoosterReward.h"
#include "game/world/CreatureReward.h"
#include "game/world/CurrencyReward.h"
#include "game/world/RandomCreatureReward.h"
#include "game/world/UnsupportedRewardError.h"

namespace game {

PossibleRewardToRewardConverter::PossibleRewardToRewardConverter(
    const ICurrencyController& currencyController)
    : currencyController(currencyController) {}

std::unique_ptr<RewardBase> PossibleRewardToRewardConverter::Convert(
    const PossibleRewardBase& possibleReward, const IPlanetUnitsReadOnly& planet) const {
    // A new kind that derives from one tested here must go above its base, since dynamic_cast
    // matches derived objects too.
    if (const auto* income = dynamic_cast<const IncomeDependsPossibleReward*>(&possibleReward)) {
        const BigInteger amount =
            currencyController.SoftCurrencyIncome().Value() * BigInteger(income->Modificator());
        return std::make_unique<CurrencyReward>(CurrencyValue{CurrencyKeys::Soft, amount});
    }
    if (const auto* currency = dynamic_cast<const CurrencyPossibleReward*>(&possibleReward)) {
        return std::make_unique<CurrencyReward>(currency->Value());
    }
    if (const auto* random = dynamic_cast<const RandomCreaturePossibleReward*>(&possibleReward)) {
        return std::make_unique<RandomCreatureReward>(random->MinOpenedUnitLevelOffset(),
                                                      random->MaxOpenedUnitLevelOffset());
    }
    if (const auto* creature = dynamic_cast<const CreaturePossibleReward*>(&possibleReward)) {
        // Clamped at the bottom only: highest index 1 with offset -3 gives -2, so index 0 is used.
        // Highest index 4 with offset 2 gives 6, which throws below if the planet has no creature
        // there.
        const int index =
            std::max(0, planet.MaxOpenedUnitIndex().Value() + creature->MaxOpenedUnitLevelOffset());
        std::optional<std::string> unitId = planet.GetUnitId(index);
        if (!unitId) {
            throw std::out_of_range("No creature at global index " + std::to_string(index) +
                                    " of the planet for a creature reward");
        }
        return std::make_unique<CreatureReward>(std::move(*unitId));
    }
    if (const auto* booster = dynamic_cast<const BoosterPossibleReward*>(&possibleReward)) {
        return std::make_unique<BoosterReward>(booster->Type(), booster->Duration());
    }
    throw UnsupportedRewardError(possibleReward.KindName());
}

}  // namespace game
