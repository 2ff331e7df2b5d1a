#pragma once

#include <memory>

namespace game {

class ICurrencyDatasReadOnly;
class ICurrencyFormater;
class IPlanetProvider;
class MissionRewardControl;
class PossibleRewardBase;
class PossibleRewardToRewardConverter;
class RewardBase;

// How the mission windows show rewards. A mission's possible rewards are previewed as the
// claim will make them: for the planet on screen. In the list and the info window a currency
// shows its icon and amount and a creature the creature icon alone; in the reward window a
// creature shows "+1".
class MissionRewardPresenter final {
public:
    MissionRewardPresenter(const ICurrencyDatasReadOnly& currencyDatas,
                           ICurrencyFormater& currencyFormater,
                           const PossibleRewardToRewardConverter& converter,
                           const IPlanetProvider& planetProvider);

    std::unique_ptr<RewardBase> Preview(const PossibleRewardBase& possibleReward) const;
    void ShowPossible(const RewardBase& reward, MissionRewardControl& control) const;
    void ShowClaimed(const RewardBase& reward, MissionRewardControl& control) const;

private:
    const ICurrencyDatasReadOnly& currencyDatas;
    ICurrencyFormater& currencyFormater;
    const PossibleRewardToRewardConverter& converter;
    const IPlanetProvider& planetProvider;
};

}  // namespace game
