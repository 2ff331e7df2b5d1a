/*
 * Turns a reward into an icon and an amount on a MissionRewardControl. Preview makes a reward
 * object from a mission's possible reward, and the two Show methods draw such an object, for a
 * mission still open or for one already claimed. Both tell currency from the rest by its dynamic
 * type and treat every other reward as a creature.
 */
#include "game/missions/MissionRewardPresenter.h"

#include "game/data/CurrencyData.h"
#include "game/data/ICurrencyDatasReadOnly.h"
#include "game/economy/ICurrencyFormater.h"
#include "game/missions/MissionRewardControl.h"
#include "game/world/CurrencyReward.h"
#include "game/world/IPlanetProvider.h"
#include "game/world/PlanetController.h"
#include "game/world/PossibleRewardToRewardConverter.h"

namespace game {

namespace {
constexpr const char* CreatureIcon = "UiChick";
}

MissionRewardPresenter::MissionRewardPresenter(const ICurrencyDatasReadOnly& currencyDatas,
                                               ICurrencyFormater& currencyFormater,
                                               const PossibleRewardToRewardConverter& converter,
                                               const IPlanetProvider& planetProvider)
    : currencyDatas(currencyDatas),
      currencyFormater(currencyFormater),
      converter(converter),
      planetProvider(planetProvider) {}

// Uses the planet that is current at the time of the call, so the same possible reward may preview
// differently after a change of planet. The caller owns the result, and it is not applied to the
// game.
std::unique_ptr<RewardBase> MissionRewardPresenter::Preview(
    const PossibleRewardBase& possibleReward) const {
    return converter.Convert(possibleReward, planetProvider.CurrentPlanet());
}

void MissionRewardPresenter::ShowPossible(const RewardBase& reward,
                                          MissionRewardControl& control) const {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward)) {
        control.Show(currencyDatas.GetCurrencyData(currency->Value.Currency).Icon(),
                     currencyFormater.Format(currency->Value.Value));
        return;
    }
    // The empty amount makes the control hide its text and leave the icon alone.
    control.Show(CreatureIcon, "");
}

void MissionRewardPresenter::ShowClaimed(const RewardBase& reward,
                                         MissionRewardControl& control) const {
    // The plus sign is put before the formatted amount, so an amount formatted as "1.5K" reads
    // "+1.5K".
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&reward)) {
        control.Show(currencyDatas.GetCurrencyData(currency->Value.Currency).Icon(),
                     "+" + currencyFormater.Format(currency->Value.Value));
        return;
    }
    control.Show(CreatureIcon, "+1");
}

}  // namespace game
