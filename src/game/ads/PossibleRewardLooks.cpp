/*
 * Turns a possible reward into the sprite name and text a window shows for it, by testing the
 * reward's concrete type with one dynamic_cast after another and returning at the first match.
 * Amounts go through the formatter the caller passes in, creature and booster texts through the
 * localizator. Nothing is stored between calls, so an income amount or a planet's creature
 * reflects the moment of the call.
 */
#include "game/ads/PossibleRewardLooks.h"

#include <algorithm>

#include "game/data/BoosterPossibleReward.h"
#include "game/data/BoostersData.h"
#include "game/data/CreaturePossibleReward.h"
#include "game/data/CurrencyData.h"
#include "game/data/CurrencyPossibleReward.h"
#include "game/data/ICurrencyDatasReadOnly.h"
#include "game/data/IncomeDependsPossibleReward.h"
#include "game/data/RandomCreaturePossibleReward.h"
#include "game/data/UnitData.h"
#include "game/data/UnitsData.h"
#include "game/economy/ICurrencyController.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/economy/TimeSpanTexts.h"
#include "game/foundation/TimeSpan.h"
#include "game/localization/CompositeFormat.h"
#include "game/localization/ILocalizator.h"
#include "game/world/IPlanetUnitsReadOnly.h"
#include "game/world/UnsupportedRewardError.h"

namespace game {

namespace {
constexpr const char* CreatureKey = "InterstitionRewardWindow_creature";
constexpr const char* RandomCreaturesKey = "ChestPreviewWindow_randomCreatures";
}  // namespace

PossibleRewardLooks::PossibleRewardLooks(Services services) : services(services) {}

RewardLook PossibleRewardLooks::Look(const PossibleRewardBase& reward,
                                     const IPlanetUnitsReadOnly& planet,
                                     const ILocalizator& localizator,
                                     ICurrencyFormater& formater) const {
    if (const auto* currency = dynamic_cast<const CurrencyPossibleReward*>(&reward)) {
        return {services.currencyDatas.GetCurrencyData(currency->Value().Currency).Icon(),
                formater.Format(currency->Value().Value)};
    }
    if (const auto* income = dynamic_cast<const IncomeDependsPossibleReward*>(&reward)) {
        // The modificator multiplies the current soft currency income: an income of 200 and a
        // modificator of 30 show 6000, as the formatter writes it.
        const BigInteger amount = services.currencyController.SoftCurrencyIncome().Value() *
                                  BigInteger(income->Modificator());
        return {services.currencyDatas.GetCurrencyData(CurrencyKeys::Soft).Icon(),
                formater.Format(amount)};
    }
    if (const auto* creature = dynamic_cast<const CreaturePossibleReward*>(&reward)) {
        // The offset counts from the highest unit index opened on this planet, and the result is
        // held at 0 or above: index 5 with offset -2 gives 3, index 1 with offset -3 gives 0.
        const int index =
            std::max(0, planet.MaxOpenedUnitIndex().Value() + creature->MaxOpenedUnitLevelOffset());
        const std::optional<std::string> unitId = planet.GetUnitId(index);
        // When the planet has no unit at that index, the random creature's picture stands in,
        // while the text still comes from CreatureKey.
        const std::string sprite = unitId ? services.unitsData.GetUnitData(*unitId).Sprite()
                                          : std::string(RandomCreatureSprite);
        return {sprite, localizator.Text(CreatureKey)};
    }
    if (dynamic_cast<const RandomCreaturePossibleReward*>(&reward) != nullptr)
        return {RandomCreatureSprite, localizator.Text(RandomCreaturesKey)};
    if (const auto* booster = dynamic_cast<const BoosterPossibleReward*>(&reward)) {
        const std::string& icon = services.boostersData.GetBoosterData(booster->Type()).Icon();
        return {icon, TimeSpanTexts::Duration(booster->Duration(), &localizator)};
    }
    // A reward type without a branch above ends here, so a new kind needs its own branch before a
    // window can show it.
    throw UnsupportedRewardError(reward.KindName());
}

}  // namespace game
